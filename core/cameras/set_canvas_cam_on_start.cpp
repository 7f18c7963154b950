#include "core/cameras/set_canvas_cam_on_start.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace vlmr {
namespace {

Camera* CameraTagged(std::string_view tag) {
  const SceneObject* object = TheWorld().FindByTag(tag);
  return object ? object->Get<Camera>() : nullptr;
}

Camera* FindCamera(CamType type) {
  switch (type) {
    case CamType::MainCam: return Camera::Main();
    case CamType::UICamera: return CameraTagged(kUICameraTag);
    case CamType::SolutionCam:
      if (Camera* camera = CameraTagged(kSolutionCamTag)) return camera;
      [[fallthrough]];
    case CamType::PlayFieldCam: return CameraTagged(kPlayFieldCamTag);
  }
  return nullptr;
}

}  // namespace

void SetCanvasCamOnStart::OnFirstFrame() {
  auto& canvas = Object().GetOrAdd<Canvas>();
  canvas.SetWorldCamera(FindCamera(_camType));
  canvas.SetPlaneDistance(_planeDistanceFromCamera);
}

}  // namespace vlmr
