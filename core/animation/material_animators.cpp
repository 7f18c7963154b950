/*
 * Animates values on a renderer's own material: a texture offset and a hue that move with time,
 * and a shader float drawn once on the first frame.
 */
#include "core/animation/material_animators.h"

#include "core/helpers/hv_random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void MoveUVLeftRight::OnCreate() {
  _renderer = Object().Get<Renderer>();
  if (_renderer) _offset = _renderer->OwnMaterial().textureOffset;
}

void MoveUVLeftRight::Update() {
  // The running offset is kept here and written whole, starting from the material's own offset.
  _offset.x += Time().Delta() * MoveSpeed;
  if (_renderer) _renderer->OwnMaterial().textureOffset = _offset;
}

void HueRotator::OnFirstFrame() { _renderer = Object().Get<Renderer>(); }

void HueRotator::Update() {
  if (!_renderer) return;
  Material& material = _renderer->OwnMaterial();
  // The property holds a fraction of a turn: at 36 degrees a second, it gains 0.1 each second.
  const float degrees = material.GetFloat(kHueProperty) * 360 + Time().Delta() * _rotationSpeed;
  material.SetFloat(kHueProperty, degrees / 360);
}

void SetRandomShaderFloat::OnFirstFrame() {
  auto* renderer = Object().Get<Renderer>();
  if (!renderer) return;
  const float value = HVRandom::RangeMinMax(DecorationRandom(), _randomRange) * _randomRangeScale;
  renderer->OwnMaterial().SetFloat(_shaderVariableRef, value);
}

}  // namespace vlmr
