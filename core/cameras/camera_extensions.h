// Measures of what a camera sees.
#pragma once

#include "engine/render/camera.h"

namespace vlmr::CameraExtensions {

// For an orthographic camera.
inline float HalfHeightWorldSpace(const Camera& camera) { return camera.lens.orthographicSize; }
inline float HeightWorldSpace(const Camera& camera) { return 2 * HalfHeightWorldSpace(camera); }
// Works from half the height because that is what the lens stores: a half height of 5 at an aspect
// of 1.6 gives a half width of 8.
inline float HalfWidthWorldSpace(const Camera& camera) {
  return camera.Aspect() * HalfHeightWorldSpace(camera);
}
inline float WidthWorldSpace(const Camera& camera) { return 2 * HalfWidthWorldSpace(camera); }

// Unprojects two screen points this far apart along x and measures between them, so the camera's
// position cancels out.
inline float ScreenToWorldLength(const Camera& camera, float pixels) {
  return Distance(camera.ScreenToWorld({pixels, 0, 0}), camera.ScreenToWorld({}));
}
// The length is laid along world x, so a camera turned away from that axis gives a foreshortened
// result.
inline float WorldToScreenLength(const Camera& camera, float worldLength) {
  return Distance(camera.WorldToScreen({worldLength, 0, 0}), camera.WorldToScreen({}));
}

}  // namespace vlmr::CameraExtensions
