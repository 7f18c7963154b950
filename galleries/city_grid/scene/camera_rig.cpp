#include "galleries/city_grid/scene/camera_rig.h"

#include "engine/ui/canvas.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "galleries/city_grid/view/weather.h"
#include "shell/look/room.h"

namespace vlmr::DarIrovUved {
namespace {

// All of them look north, so that a swipe always means the same.
struct FollowShot {
  float pitch = 0;  // Degrees away from looking straight down.
  float turn = 0;
  float distance = 10;
  float lookAhead = 0;    // North of the block.
  float fieldOfView = 0;  // None for an orthographic one.
  float damping = 0.9f;
};

VirtualCamera& AddShot(SceneObject& rig, std::string name) {
  return CreateInactiveObject(std::move(name), &rig).Add<VirtualCamera>();
}

VirtualCamera& AddFollowShot(SceneObject& rig, std::string name, SceneObject& target,
                             const FollowShot& shot) {
  VirtualCamera& camera = AddShot(rig, std::move(name));
  const Quat rotation = AngleAxis(shot.turn, {0, 0, 1}) * AngleAxis(-shot.pitch, {1, 0, 0});
  camera.Object().SetRotation(rotation);
  camera.follow = target;
  camera.followOffset = rotation * Vec3(0, 0, -shot.distance) + Vec3(0, shot.lookAhead, 0);
  camera.damping = shot.damping;
  camera.lens.orthographic = shot.fieldOfView == 0;
  if (!camera.lens.orthographic) camera.lens.fieldOfView = shot.fieldOfView;
  return camera;
}

template <typename T>
void AddWeather(RendererGroup& overlay, Camera& camera, Color color, int order) {
  auto& renderer = overlay.Object().Add<T>(camera);
  renderer.SetSortingOrder(order);
  overlay.Add(renderer, color);
}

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
  manager.paintingGrabCam->layers = ~(MaskOf(kUnphotographedLayer) | MaskOf(kUiLayer));

  manager.cameras = {
      AddShot(rig, "FramedCam2D"),
      AddShot(rig, "FullscreenCam2D"),
      AddFollowShot(rig, "FullscreenFollowCam2D", player, {}),
      AddFollowShot(rig, "FollowCam25D", player, {.pitch = 40, .turn = -12, .distance = 40}),
      AddFollowShot(rig, "FollowCamThirdPerson", player,
                    {.pitch = 36, .distance = 14, .lookAhead = -1, .fieldOfView = 56}),
      AddFollowShot(rig, "FollowCamFPS", player,
                    {.pitch = 48, .distance = 5, .fieldOfView = 80, .damping = 0.45f})};

  manager.exitUnlockCamFollowTarget = rig.AddChild("ExitTarget");
  manager.exitUnlockedCam =
      AddFollowShot(rig, "ExitUnlockedCam", *manager.exitUnlockCamFollowTarget, {.damping = 1.5f});
  manager.exitUnlockedCam->priority = 0;
  manager.exitUnlockedCam->Object().SetActive(true);
  manager.focusOnExitDuration = 1.3f;
  return manager;
}

}  // namespace vlmr::DarIrovUved
