/*
 * Corrects a ScrollView from the outside in each Update, one component by limiting its velocity,
 * the other by moving its content.
 */
#include "core/widgets/scroll_adjusters.h"

#include "engine/scene/engine.h"
#include "engine/ui/scroll_view.h"

namespace vlmr {

void ClampScrollVelocity::OnCreate() { _scrollRect = Object().Get<ScrollView>(); }

void ClampScrollVelocity::Update() {
  float& velocity = _scrollRect->velocity.x;
  const float speed = std::abs(velocity);
  // Limits the size and keeps the direction: with limits of 10 and 500, -5 becomes 0 and -800
  // becomes -500.
  velocity = speed < xMinMax.x ? 0 : std::copysign(std::min(speed, xMinMax.y), velocity);
}

void AutoScroll::OnCreate() { _scroll = Object().Get<ScrollView>(); }

void AutoScroll::Update() {
  if (_pointerDown) return;
  RectTransform& content = _scroll->Content();
  content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, scrollSpeed * Time().Delta()));
}

}  // namespace vlmr
