// Chooses each level's camera and fits it to the level, moves it on from level to level, and turns
// it towards the exit when that opens. The backdrop and the weather change along with it.
#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "galleries/city_grid/rules/camera_shots.h"
#include "galleries/city_grid/view/grid_visual.h"
#include "galleries/city_grid/view/special_effects.h"

namespace vlmr::DarIrovUved {

class NYCCameraManager final : public Component {
 public:
  // A state that does not exist throws std::out_of_range.
  void ActivateCam(CameraState cameraState);
  CameraState ActiveCamState() const { return _activeCamState; }
  // Half the view's height, in level heights. The two perspective states log an error.
  float GetOrthoMultiplierForCam(CameraState camState) const;

  void SetCamToLevel(int levelIndex);
  Task<> TransitionToLevel(int levelIndex);
  void SetCamBackgroundColorForLevel(int levelIndex, bool transition);
  // Rain, night and lens distortion.
  void SetWeatherForLevel(int levelIndex, bool transition);
  void SetDefaultBlend(BlendStyle style) { brain->defaultBlend = {style, kBlendSeconds}; }
  void ResetDefaultBlend() { SetDefaultBlend(BlendStyle::EaseInOut); }
  void PlayExitUnlockedAnimation();

  // Whether the view has arrived at the level.
  bool IsSettled() const { return !_transition.IsAlive() && !brain->IsBlending(); }

  void OnCreate() override;
  void Update() override;

  // Set by the scene.
  Handle<CameraBrain> brain;
  Handle<NYCSpecialEffects> specialEffects;
  std::array<Handle<VirtualCamera>, 6> cameras;  // In the order of the states.
  Handle<Camera> paintingGrabCam;
  Handle<Renderer> room;  // Behind the framed levels.
  Handle<VirtualCamera> exitUnlockedCam;
  Handle<SceneObject> exitUnlockCamFollowTarget;
  std::array<float, 4> orthoMultipliers = kOrthoMultipliers;  // Of the first four states.
  float focusOnExitDuration = 1;
  float exitUnlockCamOrthoFraction = 0.85f;

 private:
  static constexpr float kBlendSeconds = 2;

  void BeginLevel(int levelIndex, bool transition);
  VirtualCamera& ActiveCam() const { return *cameras.at(static_cast<int>(_activeCamState)); }
  float SizeClearOfButtons() const;
  float FittedSize() const;
  void FitActiveCam();
  Task<> PlayExitUnlockedAnimationRoutine();

  CameraState _activeCamState = CameraState::Painting;
  std::shared_ptr<NYCLevelGrid> _grid;  // The level that the camera is on, or on its way to.
  Handle<NYCGridVisual> _view;
  std::array<Vec3, 6> _landscapeOffsets;  // Of the cameras from the block.
  TweenSequence _transition;
  Tween _backgroundTween, _roomTween;
  Routine _exitShot;
};

}  // namespace vlmr::DarIrovUved
