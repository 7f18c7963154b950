/*
 * Looks a camera up by type and hands it to the canvas together with the plane distance, adding a
 * canvas if the object has none. The lookup happens once, so a camera tagged later is not picked
 * up.
 */
#include "core/cameras/set_canvas_cam_on_start.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace vlmr {
namespace {

Camera* FindCamera(CamType type) {
  switch (type) {
    case CamType::MainCam: return Camera::Main();
    case CamType::UICamera: return Camera::Tagged(kUICameraTag);
    case CamType::SolutionCam:
      if (Camera* camera = Camera::Tagged(kSolutionCamTag)) return camera;
      [[fallthrough]];
    case CamType::PlayFieldCam: return Camera::Tagged(kPlayFieldCamTag);
  }
  // Reached only by a value outside the enum, since each named case returns.
  return nullptr;
}

}  // namespace

void SetCanvasCamOnStart::OnFirstFrame() {
  auto& canvas = Object().GetOrAdd<Canvas>();
  canvas.SetWorldCamera(FindCamera(_camType));
  canvas.SetPlaneDistance(_planeDistanceFromCamera);
}

}  // namespace vlmr
