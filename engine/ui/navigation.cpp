/*
 * Picks the control to move to by comparing middles on screen, and casts a ray at a candidate's
 * middle to see that a press would reach it.
 */
#include "engine/ui/navigation.h"

#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {
namespace {

Vec2 MiddleOnScreen(const Control& control) {
  return LocalToScreen(control.Object(), RectOf(control).LocalRect().Center());
}

}  // namespace

bool IsUncovered(const Control& control) {
  const PointerHit hit = Service<EventSystem>().Raycast(MiddleOnScreen(control));
  return hit.object && hit.object->GetInParents<Control>() == &control;
}

Control* FindNeighbour(const Control& from, Vec2 direction) {
  constexpr float kLeastStep = 1;  // Pixels.
  Control* best = nullptr;
  float bestScore = 0;
  for (Control* other : TheWorld().FindAll<Control>()) {
    const Vec2 way = MiddleOnScreen(*other) - MiddleOnScreen(from);
    const float step = Dot(way, direction);
    // Also rejects the starting control itself, whose distance of 0 would make the division below
    // 0 / 0.
    if (step < kLeastStep) continue;
    // The nearer and the straighter ahead, the higher.
    const float score = step / Dot(way, way);
    // With a direction of length 1, a control 100 pixels straight ahead scores 100 / 10000 = 0.01,
    // as does one 50 ahead and 50 aside; the first found wins a tie.
    if (score <= bestScore || !other->Responds() || !IsUncovered(*other)) continue;
    best = other;
    bestScore = score;
  }
  return best;
}

}  // namespace vlmr
