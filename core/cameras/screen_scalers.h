// Components that size or place their object by the view of an orthographic camera.
//
//   backdrop.Add<ScaleToScreenSprite>().mainCam = camera;
#pragma once

#include "core/cameras/camera_ref.h"

namespace vlmr {

// Follows the view's size, late in every frame so as not to trail a zoom. Without a camera it does
// nothing.
class ScreenScaler : public Component {
 public:
  void OnFirstFrame() override { LateUpdate(); }
  void LateUpdate() override;

  Handle<Camera> mainCam;
  Handle<CameraRef> camRef;  // Serves while there is no mainCam.

 private:
  virtual void Cover(Vec2 viewSize) = 0;
};

// For an object that is one unit across at scale 1.
class ScaleToScreen final : public ScreenScaler {
 public:
  void OnCreate() override;

  bool preserveAspect = false;  // Fits only the height, in the shape that it was created with.

 private:
  void Cover(Vec2 viewSize) override;

  float _arOriginal = 1;
};

// For an object with a SpriteRenderer.
class ScaleToScreenSprite final : public ScreenScaler {
 private:
  void Cover(Vec2 viewSize) override;
};

// When enabled, puts its object so many of the main camera's views away from the origin.
class SetPosInScreenUnits final : public Component {
 public:
  explicit SetPosInScreenUnits(Vec2i views = {}) : posInScreenUnits(views) {}
  void OnEnable() override;

  Vec2i posInScreenUnits;
};

}  // namespace vlmr
