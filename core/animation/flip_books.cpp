/*
 * Works by a deadline kept in _timer: enabling sets it to the current time, and Update does
 * nothing until the clock has passed it, then swaps the sprite and moves it on by a random delay.
 */
#include "core/animation/flip_books.h"

#include "core/helpers/hv_random.h"
#include "engine/scene/engine.h"

namespace vlmr {

template <typename View>
float FlipBook<View>::GetRandomDeltaTime() const {
  return HVRandom::RangeMinMax(DecorationRandom(), DeltaTimeMinMax);
}

template <typename View>
void FlipBook<View>::OnEnable() {
  _view = Object().template Get<View>();
  if (_view) _spriteBeforeEnable = _view->GetSprite();
  _timer = Time().Now();
}

template <typename View>
void FlipBook<View>::OnFirstFrame() {
  _timer = Time().Now();
}

template <typename View>
void FlipBook<View>::Update() {
  if (!_view || Time().Now() <= _timer) return;
  // Leaving here keeps the old deadline, so a usable list is picked up on the next update.
  if (ListIndex < 0 || ListIndex >= std::ssize(PotentialSprites)) return;
  const std::vector<Sprite>& sprites = PotentialSprites[ListIndex].spriteList;
  if (sprites.empty()) return;
  _view->SetSprite(HVRandom::FromList(DecorationRandom(), sprites));
  _timer = Time().Now() + GetRandomDeltaTime();
}

template <typename View>
void FlipBook<View>::OnDisable() {
  if (_view) _view->SetSprite(_spriteBeforeEnable);
}

// The template's bodies are in this file, so each further View needs its own line here.
template class FlipBook<SpriteRenderer>;
template class FlipBook<Image>;

}  // namespace vlmr
