/*
 * Keeps one of six virtual cameras active and sizes it so that the level fits the window. A level
 * change goes through BeginLevel, which stops what the last level left running and takes the new
 * grid and view; SetCamToLevel then jumps there, while TransitionToLevel tweens. Between
 * transitions Update refits the camera each frame, but during one the tweens own the lens and the
 * position. The exit shot works by priority: a separate camera outranks the active one for a while
 * and then drops back to 0.
 */
#include "galleries/city_grid/view/camera_manager.h"

#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "galleries/city_grid/rules/camera_shots.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/levels_runtime_data.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kPerspectiveMultiplier = 0.5f;
constexpr float kExitShotLead = 0.75f;  // Of the way from the view's centre to its right edge.
constexpr float kButtonCorner = 0.27f;  // Its side, in halves of the view's shorter side.

// Relies on the order of the enum: ThirdPerson and the states after it count as perspective, and
// orthoMultipliers has no entries for them.
bool IsPerspective(CameraState state) { return state >= CameraState::ThirdPerson; }

Vec3 CameraPlaceOver(const NYCLevelGrid& grid) { return {Vec2(grid.Pos()), kStillCameraZ}; }

}  // namespace

void NYCCameraManager::OnCreate() {
  exitUnlockedCam->follow = exitUnlockCamFollowTarget;
  // Must run before the first fit, because FitActiveCam overwrites followOffset. Scaling these
  // saved values anew each time keeps the widening from piling up frame after frame.
  std::ranges::transform(cameras, _landscapeOffsets.begin(),
                         [](const Handle<VirtualCamera>& camera) { return camera->followOffset; });
}

void NYCCameraManager::ActivateCam(CameraState cameraState) {
  if (!IsKnown(cameraState)) throw std::out_of_range("cameraState");
  _activeCamState = cameraState;
  for (const Handle<VirtualCamera>& camera : cameras) {
    camera->Object().SetActive(camera == &ActiveCam());
  }
}

float NYCCameraManager::GetOrthoMultiplierForCam(CameraState camState) const {
  if (!IsPerspective(camState)) return orthoMultipliers.at(static_cast<int>(camState));
  LogError("Perspective cams don't need ortho multiplier?");
  return kPerspectiveMultiplier;
}

// The least size at which no word lies under the buttons in the two top corners.
float NYCCameraManager::SizeClearOfButtons() const {
  if (!_view) return 0;
  // In units of the size sought, the view reaches 1 up and aspect sideways from its centre, and a
  // button takes a square of side corner. A word is clear if it ends beside the square or below
  // it, so the smaller of the two sizes is enough. With aspect 2 the corner is 0.27; a word
  // reaching 3.46 sideways and 7.3 up needs min(3.46 / 1.73, 7.3 / 0.73) = 2.
  const float aspect = ActiveCam().Aspect(), corner = kButtonCorner * std::min(aspect, 1.0f);
  const Vec2 center = _grid->Pos();
  float size = 0;
  for (const Handle<NYCWord>& word : _view->CurrentWords()) {
    const Vec2 min = word->Area().Min() - center, max = word->Area().Max() - center;
    const float beside = std::max(-min.x, max.x) / (aspect - corner), below = max.y / (1 - corner);
    size = std::max(size, std::min(beside, below));
  }
  return size;
}

// A camera that stands still also has to show the level's whole width, whatever the window's shape.
float NYCCameraManager::FittedSize() const {
  const Vec2 size = _grid->WorldSize();
  if (IsPerspective(_activeCamState)) return kPerspectiveMultiplier * size.y;
  const float multiplier = GetOrthoMultiplierForCam(_activeCamState);
  if (_grid->GridDetails().IsFollowCam()) {
    // The size grows with the root of the widening, while FitActiveCam scales the offset by all of
    // it: a widening of 1.44 gives 1.2 times the size and 1.44 times the offset.
    return multiplier * size.y * std::sqrt(PortraitWidening(ActiveCam().Aspect()));
  }
  const bool framed = _activeCamState == CameraState::Painting;
  // A framed level gets half the margin at its sides that the multiplier leaves above and below:
  // 0.7 leaves 0.2 of the height there, and (0.7 + 0.5) / 2 - 0.5 = 0.1 of the width here.
  const float halfWidth = size.x * (framed ? (multiplier + 0.5f) / 2 : kStillCameraWidthMargin / 2);
  return std::max({multiplier * size.y, halfWidth / ActiveCam().Aspect(), SizeClearOfButtons()});
}

void NYCCameraManager::FitActiveCam() {
  ActiveCam().lens.orthographicSize = FittedSize();
  if (_grid->GridDetails().IsFollowCam()) {
    const Vec3 offset = _landscapeOffsets.at(static_cast<int>(_activeCamState));
    ActiveCam().followOffset = offset * PortraitWidening(ActiveCam().Aspect());
  } else {
    ActiveCam().Object().SetPosition(CameraPlaceOver(*_grid));
  }
}

void NYCCameraManager::Update() {
  if (_grid && !_transition.IsAlive()) FitActiveCam();
}

void NYCCameraManager::BeginLevel(int levelIndex, bool transition) {
  _transition.Kill();
  _exitShot.Stop();
  // Stopping the shot in mid-wait skips its last line, which lowers this priority, so it is
  // lowered here too.
  exitUnlockedCam->priority = 0;
  _grid = Levels().GetGridForLevelIndex(levelIndex);
  _view = Levels().ViewOf(levelIndex);
  SetCamBackgroundColorForLevel(levelIndex, transition);
  ActivateCam(_grid->GridDetails().CameraState);
}

void NYCCameraManager::SetCamToLevel(int levelIndex) {
  ActiveCam().Object().SetActive(false);  // Switched on again, it starts right at the block.
  BeginLevel(levelIndex, false);
  FitActiveCam();
}

Task<> NYCCameraManager::TransitionToLevel(int levelIndex) {
  const NYCVisualSetupData& setup = VisualSetup();
  const CameraState before = _activeCamState;
  BeginLevel(levelIndex, true);
  // Another camera would start out from wherever it was last used; the brain's blend leads to it.
  if (_activeCamState != before) FitActiveCam();

  VirtualCamera& camera = ActiveCam();
  const Vec3 target = CameraPlaceOver(*_grid);
  // A level further left than the output camera is a step back: the zoom then starts at once, and
  // the visited tiles keep their marks.
  const bool steppingBack = target.x < brain->Object().Position().x;
  _transition = TweenSequence(*this);
  if (!_grid->GridDetails().IsFollowCam()) {
    _transition.Insert(0, TweenPosition(camera.Object(), target, setup.LevelTransitionDuration)
                              .SetEase(setup.LevelTransitionCameraMoveEase));
  }
  // FittedSize is taken once, so the new level's words have to be in its view by now to be
  // counted. A change of the window's shape during the sequence is picked up by Update afterwards.
  const Tween zoom = TweenValue(camera, camera.lens.orthographicSize, FittedSize(),
                                setup.CamZoomOutDurationAfterLevelTransition,
                                [&camera](float size) { camera.lens.orthographicSize = size; });
  _transition.Insert(steppingBack ? 0 : float{setup.DelayBetweenMoveAndZoomCam},
                     zoom.SetEase(setup.LevelTransitionCameraZoomEase));
  if (!steppingBack) _grid->ClearState(NYCTileState::PlayerVisited);
  co_await _transition;
}

void NYCCameraManager::SetCamBackgroundColorForLevel(int levelIndex, bool transition) {
  const NYCVisualSetupData& setup = VisualSetup();
  const Color color = LevelTable().BackgroundColorOf(levelIndex);
  const bool framed = LevelTable().levels.at(levelIndex).CameraState == CameraState::Painting;
  Camera& output = brain->OutputCamera();
  paintingGrabCam->background = color;
  _backgroundTween.Kill();
  _roomTween.Kill();
  _backgroundTween =
      TweenValue(output, output.background, color, setup.CameraBgColorTransitionDuration,
                 [&output](Color shade) { output.background = shade; })
          .SetEase(setup.CameraBgColorTransitionEase);
  _roomTween = TweenAlpha(*room, framed ? 1 : 0, setup.LevelTransitionDuration);
  if (transition) return;
  // Completing the fresh tweens makes the jump end in the same values as the slow change.
  _backgroundTween.Complete();
  _roomTween.Complete();
}

void NYCCameraManager::SetWeatherForLevel(int levelIndex, bool transition) {
  const NYCGridDetails& details = LevelTable().levels.at(levelIndex);
  const Distortion distortion = LevelTable().DistortionOf(levelIndex);
  if (transition) {
    specialEffects->TweenInOutRain(details.IsRaining);
    specialEffects->TweenInOutNight(details.IsNight);
    specialEffects->TweenInOutLensDistortion(distortion);
  } else {
    specialEffects->SetRaining(details.IsRaining);
    specialEffects->SetNight(details.IsNight);
    specialEffects->SetDistortion(distortion);
  }
}

void NYCCameraManager::PlayExitUnlockedAnimation() {
  _exitShot.Stop();
  _exitShot = StartRoutine(PlayExitUnlockedAnimationRoutine());
}

Task<> NYCCameraManager::PlayExitUnlockedAnimationRoutine() {
  ResetDefaultBlend();  // A level opened from the wall has left it at a cut.
  const VirtualCamera& active = ActiveCam();
  const float size = active.lens.orthographicSize;
  exitUnlockedCam->lens.orthographicSize = size * exitUnlockCamOrthoFraction;
  // A tilted camera does not stand above what it shows.
  const Vec2 center = (active.follow ? *active.follow : active.Object()).Position();
  // Starts between the view's centre and its right edge: with size 10 and aspect 2 the half width
  // is 20, so the shot begins 15 to the right. The target that this camera follows is put on the
  // exit next.
  exitUnlockedCam->Object().SetPosition(
      {center + Vec2(size * active.Aspect() * kExitShotLead, 0), kStillCameraZ});
  exitUnlockCamFollowTarget->SetPosition({_grid->GetWorldPos(_grid->GetExitCoord()), 0});
  exitUnlockedCam->priority = active.priority + 1;
  co_await WaitSeconds(focusOnExitDuration);
  exitUnlockedCam->priority = 0;
}

}  // namespace vlmr::DarIrovUved
