/*
 * Turns the records of tweeners in the world into tweens, one call of Build for each record of a
 * play.
 */
#include "core/tweeners/non_ui_tweeners.h"

#include "core/tweeners/tweener_shared.h"

namespace vlmr {

void NonUITweenerSimple::OnEnable() {
  if (showOnEnable) Play();
}

Tweener::RecordTweens NonUITweenerSimple::Build(std::size_t /*record*/, Direction direction) {
  // The type is spelled out so that only the record part of this object is copied; deduced, it
  // would be the whole tweener.
  const auto data = Directed<TweenerAnimationData>(*this, direction);
  return {duration, TweenerShared::Build(data, Target())};
}

void NonUITweenerAdvanced::OnEnable() {
  if (showOnEnable) Play();
}

Tweener::RecordTweens NonUITweenerAdvanced::Build(std::size_t record, Direction direction) {
  TweenerAnimationData data = Directed(_animations[record], direction);
  // A fade keeps its own flag, so without it materials start at their present alpha.
  if (data.animationType != AnimationTypes::Fade) data.useFrom = true;
  return {data.duration, TweenerShared::Build(data, Target())};
}

}  // namespace vlmr
