/*
 * Drives three kinds of motion from the engine's clock: random speed and phase for an animator, a
 * steady walk, and a looping slide.
 */
#include "core/animation/motion.h"

#include "core/helpers/hv_random.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void RandomAnimationSpeedAndOffset::Reset() {
  auto* animator = Object().Get<Animator>();
  if (!animator) return;
  Random& random = DecorationRandom();
  animator->SetFloat(kSpeedParameter, HVRandom::RangeMinMax(random, AnimationSpeedMinMax));
  animator->SetFloat(kCycleOffsetParameter, random.Value());
}

void AutoMove::Update() {
  const float step = Time().Delta() * (MovingRight ? MoveSpeed : -MoveSpeed);
  Object().SetPosition(Object().Position() + Vec3(step, 0, 0));
  Object().SetRotation(MovingRight ? Quat() : FromEuler({0, 180, 0}));
}

void ScrollLoop::OnEnable() { _startPos = Vec2(Object().Position()); }

// Wrapped as a double, so that it is still smooth after weeks of uptime.
void ScrollLoop::Update() {
  const double travelled = Time().Now() * ScrollSpeed;
  // Floor rounds down for negative values too, so the offset stays within the period whichever way
  // it scrolls: 1 second at -5 gives -5 - 20 * -1 = 15.
  const auto offset = static_cast<float>(travelled - kPeriod * std::floor(travelled / kPeriod));
  Object().SetPosition({_startPos.x + offset, _startPos.y, 0});
}

}  // namespace vlmr
