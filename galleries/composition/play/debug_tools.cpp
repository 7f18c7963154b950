/*
 * Turns key presses into calls on the ZandrelManager, the play field camera, the debug settings
 * and the wall. Update polls the keyboard and does nothing unless EnableKeyboardDebug is set, but
 * the public methods can be called without that setting. Transposing the wall and fast-forwarding
 * through the levels take several frames, so both run as routines whose handles tell whether one
 * is still going. Portrait mode is kept here as a flag that turns the two paintings and swaps the
 * signs. The small component at the end follows the installation mode that the V key flips.
 */
#include "galleries/composition/play/debug_tools.h"

#include "core/helpers/override.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/rules/settings.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kZoomStep = 0.05f;

CompRGBDebugSettings& Debug() { return CompRGBDebugSettings::Instance(); }

bool Pressed(Key key) { return TheInput().WasPressed(key); }

}  // namespace

CompositionDebugTools::CompositionDebugTools(ZandrelManager& manager) : _manager(manager) {
  // RebuildLevel emits this once the rebuilt level is in play, so the solve key also rests for a
  // moment after a reset.
  manager.onRequestReset.Connect(*this, &CompositionDebugTools::HoldFire);
}

// Stores a point in time, not a countdown: at 10.0 seconds with the default 0.2, Space works again
// after 10.2.
void CompositionDebugTools::HoldFire() { _fireTime = Time().Now() + deltaFireTime; }

void CompositionDebugTools::Update() {
  if (!GlobalGameSettings::Instance().EnableKeyboardDebug) return;
  if (Pressed(Key::V)) Debug().InstallationMode = !Debug().InstallationMode;
  HandleCameraKeys();
  HandleLevelKeys();
  HandleOverlayKeys();
  // HandleWallKeys dereferences the wall without a test of its own, so this check has to stay in
  // front of it.
  if (_manager->Wall()) HandleWallKeys();
}

void CompositionDebugTools::HandleCameraKeys() const {
  Camera& camera = PlayFieldCam();
  // A reference, so the zoom keys below write straight into the lens.
  float& size = camera.lens.orthographicSize;
  if (Pressed(Key::Plus) || Pressed(Key::Equals) || Pressed(Key::KeypadPlus)) size += kZoomStep;
  const Vec2 step = TheInput().Axes() * Time().Delta();
  // Compares the squared length, which saves a square root; a step shorter than 0.00001 leaves the
  // camera where it is.
  if (Dot(step, step) >= 1e-10f) {
    camera.Object().SetPosition(camera.Object().Position() + Vec3(step, 0));
  }
  if (Pressed(Key::Minus) || Pressed(Key::KeypadMinus)) size -= kZoomStep;
  // A second display can only repeat the first.
  if (Pressed(Key::D)) Service<Display>().ActivateSecondDisplay();
}

void CompositionDebugTools::HandleLevelKeys() {
  if (Pressed(Key::R)) _manager->RequestReset();
  if (Pressed(Key::E)) _manager->ResetLevelWithNewSeed();
  // The Ctrl case has to come first, because the plain T test below is also true while Ctrl is
  // held.
  if (Pressed(Key::T) && TheInput().IsHeld(Key::LeftCtrl)) {
    TogglePortraitMode();
  } else if (Pressed(Key::T)) {
    // On level 0 the clamp gives 0 again, so the first level is rebuilt instead of asking for
    // level -1.
    SetDebugLevel(std::max(_manager->CurrentLevelIndex() - 1, 0));
    _manager->onPuzzleUnSolved.Emit();
  }
  if (Pressed(Key::Space) && Time().Now() > _fireTime) {
    _manager->SolvePuzzle();
    HoldFire();
  }
  if (Pressed(Key::F)) CompleteGameSecretButtonPressed();
}

void CompositionDebugTools::HandleOverlayKeys() const {
  if (Pressed(Key::O)) {
    _manager->ToggleShowSolution();
    // The call in the condition does the work and moves on to the next hint. It returns false when
    // the hints run out or no level is in play, which ends the loop.
    while (Debug().ShowSolution && _manager->ShowNextHint()) {
    }
  }
  if (Pressed(Key::I)) Debug().ShowIndices = !Debug().ShowIndices;
}

void CompositionDebugTools::HandleWallKeys() {
  ProgressionManager& wall = *_manager->Wall();
  if (Pressed(Key::Q)) _manager->SmoothScrollToActiveLevelAfterLoad();
  if (Pressed(Key::Y) && _transposeRoutine.IsRunning()) {
    _transposeRoutine.Stop();
  } else if (Pressed(Key::Y)) {
    _transposeRoutine = StartRoutine(wall.TransposePaintingIconsRoutine(
        transposeAnimationStepSize, transposeAnimationStepDuration));
  }
  if (Pressed(Key::U)) wall.TransposePaintingIcons(-5);
}

void CompositionDebugTools::SetDebugLevel(int levelIndex) const { _manager->GoToLevel(levelIndex); }

void CompositionDebugTools::DebugLoadStartRoom() const {
  // Room 0 means no jump. Room 2 gives index 2 * kLevelsPerChapter, the first level of the third
  // chapter.
  if (Debug().StartRoom != 0) SetDebugLevel(Debug().StartRoom * kLevelsPerChapter);
}

Task<> CompositionDebugTools::StartGameAtLevelIndex(int startLevelIndex) const {
  // The steps count from the current level: starting on level 0, a value of 3 ends on level 3.
  for (int i = 0; i < startLevelIndex; ++i) {
    _manager->GoToNextLevel(true);
    _manager->StartLevel();
    co_await WaitSeconds(0.25f);
  }
}

void CompositionDebugTools::CompleteGameSecretButtonPressed() {
  if (_fastForward.IsRunning()) return;
  // The loop includes its upper bound, hence the index of the last level and not the number of
  // levels.
  _fastForward = StartRoutine(DebugFastForwardGame(_manager->NrOfLevels() - 1));
}

Task<> CompositionDebugTools::DebugFastForwardGame(int completeTilleLevelIndex) {
  ZandrelManager& manager = *_manager;
  PuzzleMoveIndicators& column = *manager.moveIndicators;
  // The overrides are named locals so that they live in the coroutine across its waits; unnamed
  // temporaries would be gone at the end of their own line.
  const Override noSlide(manager, manager.paintings.moveInOutScreenDuration, 0.0f);
  const Override noTitles(Debug(), Debug().SkipPreLevelCommands, true);
  const Override noStories(Debug(), Debug().SkipPostLevelCommands, true);
  const Override noGrowing(column, column.appearDuration, 0.0f);
  const Override noInterval(column, column.appearInterval, 0.0f);
  column.Object().SetActive(false);
  // Drops a cancel that came while nothing was running, which would otherwise end this run after
  // its first level.
  _cancelDebugFastForwardRequested = false;

  for (int i = manager.CurrentLevelIndex(); i <= completeTilleLevelIndex; ++i) {
    co_await CompleteLevelDebug(i);
    // Reads and clears the request in one step. Lowering the bound to i ends the loop and also
    // settles the lines below on that level: started at 3 and cancelled during 5, the run finishes
    // on 5.
    if (std::exchange(_cancelDebugFastForwardRequested, false)) completeTilleLevelIndex = i;
  }
  column.Object().SetActive(true);
  manager.SetCurrentLevelIndex(completeTilleLevelIndex);
  manager.UnlockUpTo(completeTilleLevelIndex);
}

Task<> CompositionDebugTools::CompleteLevelDebug(int index) const {
  _manager->GoToLevel(index);
  _manager->TakeProgressionMenuPaintingSnapshot();
  co_await EndOfFrame();
  co_await WaitRealSeconds(delayGameAutoComplete);
  // After the photograph, which takes the caption off a level without a score.
  if (_manager->Wall()) _manager->Wall()->UpdateScoreUI(index, 1);
}

void CompositionDebugTools::TogglePortraitMode() {
  _portraitMode = !_portraitMode;
  for (const auto& view : {_manager->paintings.player, _manager->paintings.solution}) {
    if (!view->Controller()) continue;
    const int width = view->Controller()->PaintingModel().Width();
    // The shift is added to the present position, so going back subtracts the same amount: a width
    // of 6 moves the view by 6 and then by -6.
    const Vec3 shift(_portraitMode ? width : -width, 0, 0);
    view->Object().SetLocalPosition(view->Object().LocalPosition() + shift);
    view->Object().SetLocalEuler({0, 0, _portraitMode ? 90 : 0});
  }
  ShowLayout();
}

void CompositionDebugTools::ShowLayout() const {
  for (const auto& sign : landscapeSigns) sign->SetActive(!_portraitMode);
  for (const auto& sign : portraitSigns) sign->SetActive(_portraitMode);
  for (const auto& object : turnedInPortrait) object->SetLocalEuler({0, 0, _portraitMode ? 90 : 0});
}

void CheckDisplayInstallationMode::CheckDisplayChildren() const {
  // Compares the two flags, so a component set to false shows its children while installation mode
  // is off.
  const bool shown = _displayInInstallationMode == Debug().InstallationMode;
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(shown);
}

}  // namespace vlmr::CompositionRedBlueYellow
