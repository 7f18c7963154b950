// A camera shared by name, for objects that are made without knowing theirs.
//
//   camera.Object().Add<SetCameraRefOnEnable>(Asset<CameraRef>("Title"));
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/data_asset.h"

namespace vlmr {

struct CameraRef : DataAsset {
  Handle<Camera> cam;
};

// Points the reference at its object's camera. The one enabled last wins.
class SetCameraRefOnEnable final : public Component {
 public:
  explicit SetCameraRefOnEnable(CameraRef& camRef) : _camRef(camRef) {}
  void OnEnable() override { _camRef->cam = Object().Get<Camera>(); }

 private:
  Handle<CameraRef> _camRef;
};

}  // namespace vlmr
