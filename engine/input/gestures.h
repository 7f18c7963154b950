// Swipes, holds and releases of the primary pointer, finger or mouse, anywhere on screen.
//
//   Service<Gestures>().swiped.Connect(*this, [this](Vec2 delta) { Slide(Normalized(delta)); });
#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace vlmr {

class Gestures : public Trackable {
 public:
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kSwipeSeconds = 1.0f;   // A slower stroke is no swipe.
  static constexpr float kSwipeLength = 0.045f;  // Of the screen's shorter side.

  Gestures();

  // At the release, with the way from the press in pixels.
  Signal<Vec2> swiped;
  // Once in a press that has stayed within a swipe's length of its place, with the position.
  Signal<Vec2> held;
  // At every release, after a swipe, with the position.
  Signal<Vec2> released;

 private:
  enum class Phase { Idle, Resting, Moving, Holding };

  void Process();

  Phase _phase = Phase::Idle;
  Vec2 _start;
  double _startTime = 0;
};

}  // namespace vlmr
