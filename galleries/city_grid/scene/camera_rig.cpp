/*
 * Builds the main camera, the shots that it can take, the weather and room attached to it, and a
 * second camera for grabbing paintings. The manager receives them all and is returned with its
 * fields filled. The shots are made inactive, and the exit shot is the one that is switched on
 * here.
 */
#include "galleries/city_grid/scene/camera_rig.h"

#include "engine/ui/canvas.h"
#include "galleries/city_grid/rules/camera_shots.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "galleries/city_grid/view/weather.h"
#include "shell/look/room.h"

namespace vlmr::DarIrovUved {
namespace {

VirtualCamera& AddShot(SceneObject& rig, std::string name) {
  return CreateInactiveObject(std::move(name), &rig).Add<VirtualCamera>();
}

// A field of view of zero in the shot data stands for an orthographic lens; the lens then keeps
// its default angle.
VirtualCamera& AddFollowShot(SceneObject& rig, std::string name, SceneObject& target,
                             const CameraShot& shot) {
  VirtualCamera& camera = AddShot(rig, std::move(name));
  camera.Object().SetRotation(shot.Rotation());
  camera.follow = target;
  camera.followOffset = shot.Offset();
  camera.damping = shot.damping;
  camera.lens.orthographic = shot.fieldOfView == 0;
  if (!camera.lens.orthographic) camera.lens.fieldOfView = shot.fieldOfView;
  return camera;
}

// Adds one layer to the overlay's own object, so that the layers of one kind of weather are
// switched on together.
template <typename T>
void AddWeather(RendererGroup& overlay, Camera& camera, Color color, int order) {
  auto& renderer = overlay.Object().Add<T>(camera);
  renderer.SetSortingOrder(order);
  overlay.Add(renderer, color);
}

// Both overlays hang on the camera and move with it. Rain reuses the night sky as a thin grey
// veil, at 0.24 opacity against the 0.9 of real night.
NYCSpecialEffects& AddSpecialEffects(SceneObject& rig, Camera& camera) {
  auto& rain = CreateInactiveObject("Rain", &camera.Object()).Add<RendererGroup>();
  AddWeather<NightSky>(rain, camera, Color::Hex(0x7F93AE, 0.24f), draw_order::kNight);
  AddWeather<RainStreaks>(rain, camera, Color::Hex(0x6F8FBF, 0.85f), draw_order::kRain);
  auto& night = CreateInactiveObject("Night", &camera.Object()).Add<RendererGroup>();
  AddWeather<NightSky>(night, camera, Color::Hex(0x0C1230, 0.9f), draw_order::kNight);
  AddWeather<LitWindows>(night, camera, Color::Hex(0xFFD977, 0.7f), draw_order::kWindows);
  return rig.Add<NYCSpecialEffects>(camera, rain, night);
}

}  // namespace

NYCCameraManager& AddCameraRig(SceneObject& player) {
  Camera& camera = CreateMainCamera();
  SceneObject& rig = CreateObject("CameraRig");
  auto& manager = rig.Add<NYCCameraManager>();
  manager.brain = camera.Object().Add<CameraBrain>();
  manager.specialEffects = AddSpecialEffects(rig, camera);
  manager.room = AddRoom(camera);
  manager.room->Object().SetLayer(kUnphotographedLayer);
  manager.paintingGrabCam = CreateInactiveObject("PaintingGrabCam", &camera.Object()).Add<Camera>();
  // Sees each layer except these two, which keeps the room, the player's beacon and the interface
  // out of the grabbed painting.
  manager.paintingGrabCam->layers = ~(MaskOf(kUnphotographedLayer) | MaskOf(kUiLayer));

  // The first two shots get no target here; the other four follow the player with the data of the
  // state beside them.
  manager.cameras = {
      AddShot(rig, "FramedCam2D"),
      AddShot(rig, "FullscreenCam2D"),
      AddFollowShot(rig, "FullscreenFollowCam2D", player, ShotOf(CameraState::FullScreenFollow2D)),
      AddFollowShot(rig, "FollowCam25D", player, ShotOf(CameraState::Tilted25D)),
      AddFollowShot(rig, "FollowCamThirdPerson", player, ShotOf(CameraState::ThirdPerson)),
      AddFollowShot(rig, "FollowCamFPS", player, ShotOf(CameraState::FPS))};

  // The exit shot follows an empty object of its own, so it can be aimed at a place without
  // touching the player.
  manager.exitUnlockCamFollowTarget = rig.AddChild("ExitTarget");
  manager.exitUnlockedCam =
      AddFollowShot(rig, "ExitUnlockedCam", *manager.exitUnlockCamFollowTarget, {.damping = 1.5f});
  manager.exitUnlockedCam->priority = 0;
  manager.exitUnlockedCam->Object().SetActive(true);
  manager.focusOnExitDuration = 1.3f;
  return manager;
}

}  // namespace vlmr::DarIrovUved
