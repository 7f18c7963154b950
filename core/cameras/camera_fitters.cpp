/*
 * Derives the orthographic size or the viewport of the camera beside each fitter from an aspect
 * ratio, adding a camera where there is none.
 */
#include "core/cameras/camera_fitters.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

Camera& CameraBeside(const Component& fitter) { return fitter.Object().GetOrAdd<Camera>(); }

// Takes the larger of two half heights, so both limits hold. For 12 by 12 at an aspect of 0.5, the
// height needs 6 but the width needs 12 / 0.5 / 2 = 12.
void KeepInView(Camera& camera, float width, float height) {
  camera.lens.orthographicSize = std::max(height / 2, width / camera.Aspect() / 2);
}

}  // namespace

void ForceScreenWidth::ForceARFix() {
  Camera& camera = CameraBeside(*this);
  _aspect = camera.Aspect();
  // An absent limit counts as 0 and so loses to the other.
  KeepInView(camera, width.value_or(0), minHeight.value_or(0));
}

void ForceScreenWidth::Update() {
  if (CameraBeside(*this).Aspect() != _aspect) ForceARFix();
}

void ForceMinScreenWidthAndHeight::Update() {
  KeepInView(CameraBeside(*this), minWidth, minHeight);
}

void ForceAspectRatio::OnFirstFrame() {
  Fit();
  Service<Display>().resized.Connect(*this, &ForceAspectRatio::Fit);
}

// A screen of 4:3 with a target of 16:9 gives a ratio of 0.75: the viewport keeps the full width,
// is 0.75 high and starts at 0.125.
void ForceAspectRatio::Fit() {
  const float ratio = Service<Display>().Aspect() / targetAspect;
  const Vec2 size = ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1);
  CameraBeside(*this).viewport = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

}  // namespace vlmr
