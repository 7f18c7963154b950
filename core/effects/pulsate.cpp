/*
 * Swings the x and y scale between two bounds along a rectified sine of the time, leaving z alone.
 */
#include "core/effects/pulsate.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void Pulsate::OnCreate() { _startScale = Object().LocalScale(); }

void Pulsate::Update() {
  // Also keeps the division below from dividing by zero.
  if (duration == 0) return;
  const auto breath = static_cast<float>(std::abs(std::sin(Time().Now() / duration)));
  const float scale = Lerp(scaleMinMax.x, scaleMinMax.y, breath);
  // A factor of 1.5 turns a first scale of 2 by 1 into 3 by 1.5; without multiplier both axes
  // become 1.5.
  SetScale(multiplier ? _startScale * scale : Vec2(scale));
}

void Pulsate::SetScale(Vec2 scale) { Object().SetLocalScale({scale, Object().LocalScale().z}); }

}  // namespace vlmr
