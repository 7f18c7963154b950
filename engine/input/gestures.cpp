#include "engine/input/gestures.h"

#include "engine/input/event_system.h"
#include "engine/platform/display.h"

namespace vlmr {

Gestures::Gestures() {
  // It goes first, so that a listener can ask what is under the pointer.
  Service<EventSystem>();
  Engine::Current().On(FramePhase::Pointer).Connect(*this, &Gestures::Process);
}

void Gestures::Process() {
  const ButtonState primary = TheInput().Primary();
  const Vec2 position = TheInput().PointerPosition();
  if (primary.pressed) {
    _phase = Phase::Resting;
    _start = position;
    _startTime = Time().UnscaledNow();
  }
  if (_phase == Phase::Idle) return;

  const Vec2 screen = Service<Display>().Size();
  const bool far = Distance(position, _start) >= kSwipeLength * std::min(screen.x, screen.y);
  const double age = Time().UnscaledNow() - _startTime;
  if (_phase == Phase::Resting && far) _phase = Phase::Moving;

  if (primary.released) {
    // Losing the focus lets go of the pointer, which the player did not mean as a swipe.
    const bool moved = std::exchange(_phase, Phase::Idle) == Phase::Moving && TheInput().HasFocus();
    if (moved && far && age <= kSwipeSeconds) swiped.Emit(position - _start);
    released.Emit(position);
  } else if (_phase == Phase::Resting && age >= kHoldSeconds) {
    _phase = Phase::Holding;
    held.Emit(position);
  }
}

}  // namespace vlmr
