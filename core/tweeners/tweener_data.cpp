/*
 * Makes the copies for a reverse play: starts and ends change places, while delay, ease and loops
 * stay, and the stored record is left as it was.
 */
#include "core/tweeners/tweener_data.h"

namespace vlmr {

TweenerAnimationData TweenerAnimationData::Reversed() const {
  TweenerAnimationData reversed = *this;
  std::swap(reversed.from, reversed.to);
  return reversed;
}

UITweenerAnimationData UITweenerAnimationData::Reversed() const {
  UITweenerAnimationData reversed = *this;
  std::swap(reversed.from, reversed.to);
  std::swap(reversed.anchorMinFrom, reversed.anchorMinTo);
  std::swap(reversed.anchorMaxFrom, reversed.anchorMaxTo);
  return reversed;
}

}  // namespace vlmr
