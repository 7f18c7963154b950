/*
 * Runs the gallery as a chain of level states. GoToLevel clears away the old level, runs the new
 * one's opening commands and builds its painting; a solved puzzle then closes through a short
 * timer or a story, and PuzzleSolved leads on to the next level. _flow holds the routine that
 * drives the current step, and Enter replaces it. _state decides which requests count, and
 * _progress holds what Save writes. The level names must be checked in OnCreate, since later
 * lookups rely on known ones.
 */
#include "galleries/boogie_woogie/play/zeduze_duraru_manager.h"

#include <utility>

#include "core/commands/command_data_driven_executer.h"
#include "core/helpers/date_time_helpers.h"
#include "core/helpers/extensions.h"
#include "core/helpers/list_extensions.h"
#include "core/helpers/override.h"
#include "engine/animation/tweens.h"
#include "engine/input/colliders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "galleries/shared/without_levels.h"
#include "shell/audio/music_player.h"
#include "shell/game/game_manager.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr int kRestartsBeforeHints = 2;
constexpr int kUndosBeforeHints = 3;
constexpr float kTailsTimeFactor = 1.7f;  // There is more to admire.
constexpr float kSettleSeconds = 0.2f;    // Between the slide in and the first stroke.
constexpr float kUnlockSeconds = 0.1f;

float ViewWidth() { return Camera::Main()->ViewSize().x; }

}  // namespace

ZeduzeDuraruManager::ZeduzeDuraruManager(ZeduzeDuraruPainting& puzzle,
                                         ZeduzeDuraruProgressionManager& wall, BWHUDRoot& hud)
    : _puzzle(puzzle),
      _progressionManager(wall),
      _hud(hud),
      _levelData(BWTables::Instance().levelData),
      _palettes(BWTables::Instance().SharedPalettes()) {}

void ZeduzeDuraruManager::OnCreate() {
  SceneSingleton::OnCreate();
  // The base may have marked this object for destruction; returning here keeps it from registering
  // with the wall and the GameManager.
  if (IsMarkedForDestroy()) return;
  // The scene has offered its commands and sequences by now.
  CheckLevelNames(_levelData, _palettes, {commands, _puzzle->sequenceTemplates});
  _progressionManager->game = Handle<IGame>(*this, *this);
  GameManager::Instance()->SetActiveMiniGame(*this);
}

void ZeduzeDuraruManager::OnFirstFrame() {
  Service<Colliders>().automaticTriggers = false;
  MusicPlayer::ZeduzeDuraruMusicInst().Start();
  SetGlobalParameter("TapToContinueVolume", 1);
}

void ZeduzeDuraruManager::Update() {
  // Zero or less means that no solved puzzle is waiting. The solution is checked again when the
  // time is up, because the board may have changed meanwhile.
  if (_puzzleSolvedTimer <= 0) return;
  _puzzleSolvedTimer -= Time().Delta();
  if (_puzzleSolvedTimer <= 0 && CheckIfPuzzleSolved()) PuzzleSolved_UE();
}

// Progress.

void ZeduzeDuraruManager::RestartGallery() {
  if (NrOfLevels() < 1) return LeaveWithoutLevels(GetGalleryType(), BWLevelData::kFile);
  _progress = {.gameSeed = DateTimeHelpers::NewSeed(),
               .paintings = std::vector<PaintingData>(NrOfLevels())};
  _progressionManager->RestartGallery();
  _puzzle->CreateEmptyLevel(_palettes.at(kDefaultPalette));
  _hud->ShowHud(false);
  GoToLevel(0, true);
}

void ZeduzeDuraruManager::Save() {
  if (NrOfLevels() < 1) return;  // The level file could not be read, and so the save was not.
  SaveGalleryProgress(GetGalleryType(), _progress);
  _progressionManager->Save();
}

void ZeduzeDuraruManager::Load() {
  auto saved = LoadGalleryProgress(GetGalleryType(), NrOfLevels(), MigrateLevelIndex);
  if (!saved) return RestartGallery();
  _progress = std::move(*saved);
  _progressionManager->Load();
  _puzzle->CreateEmptyLevel(_palettes.at(kDefaultPalette));
  GoToLevel(CurrentLevelIndex());
}

void ZeduzeDuraruManager::ToggleShowSolution() { BWDebugSettings::Instance().ShowSolution ^= true; }

// Opening a level.

void ZeduzeDuraruManager::Enter(LevelState state, Task<> flow) {
  // The old routine must stop before the new one starts. The state is set before the start too,
  // since a flow such as CreateLevel sets its own, which must not be overwritten.
  _flow.Stop();
  _state = state;
  _puzzleSolvedTimer = 0;
  _flow = StartRoutine(std::move(flow));
}

void ZeduzeDuraruManager::GoToLevel(int levelIndex, bool tween) {
  // Past the last level nothing is torn down: with 10 levels, index 10 ends the game, while -1 is
  // raised to 0 below.
  if (levelIndex >= NrOfLevels()) {
    if (_state == LevelState::Closing) _state = LevelState::Completed;
    return GameCompleted();
  }
  // Whatever still works on the old level ends first: a flow, slide or timer left running could
  // move or close the new one.
  _flow.Stop();
  _slide.Kill();
  _puzzle->CancelCTSToken();
  _puzzleSolvedTimer = 0;
  _state = LevelState::Opening;
  _progress.currentLevelIndex = std::max(levelIndex, 0);

  SetGlobalParameter("LevelIndex", static_cast<float>(CurrentLevel().overrideNiveauForAudio));
  if (CurrentLevelIndex() == 0) SetGlobalParameter("TapToContinueVolume", 0);
  _hud->hintBtn->Object().SetActive(false);
  ShowNextLevelButton(false);
  RemoveHints();
  _resetRequestCounter = _undoRequestCounter = 0;
  _puzzle->Texts().EnableStoryCam(false);
  _puzzle->SpecialEffects().Disable();
  onLevelOpening.Emit();

  // Commands of an earlier opening may still be queued, followed by the action that would enter
  // that level.
  CommandDataDrivenExecuter::Instance()->Stop();
  RunCommandsThen(CurrentLevel().PreLevelCommands, BWDebugSettings::Instance().SkipPreLevelCommands,
                  [this, tween] { Enter(LevelState::Opening, CreateAndShowLevel(tween)); });
}

void ZeduzeDuraruManager::RunCommandsThen(const std::vector<std::string>& names, bool skip,
                                          std::function<void()> next) {
  if (names.empty() || skip) return next();
  CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::Instance();
  // at throws for an unknown name; CheckLevelNames has dropped those in OnCreate.
  for (const std::string& name : names) executer.AddCommand(commands.at(name));
  executer.AddAction(*this, std::move(next));
}

Task<> ZeduzeDuraruManager::CreateAndShowLevel(bool tweenIn) {
  _puzzle->CreateEmptyLevel(FillDetailsForLevel().ColorPalette);
  if (tweenIn) {
    co_await TweenInPainting();
    co_await WaitRealSeconds(kSettleSeconds);
  } else if (_puzzle->Object().Position() != CurrentLevel().Position) {
    TweenAlpha(_puzzle->Object().GetOrAdd<CanvasGroup>(), 1, 0.3f).From(0);
  }
  // Set only here, so that StartLevel follows an opening and not a plain restart. If the build is
  // stopped midway, the flag stays set for the next one.
  _startPending = true;
  co_await CreateLevel();
}

void ZeduzeDuraruManager::PutPaintingAway() {
  // Beyond the right edge: a view 16 wide and a painting 6 wide give x = 22.
  _puzzle->Object().SetPosition({ViewWidth() + paintingVisualWidth, 0, 0});
}

Task<> ZeduzeDuraruManager::TweenInPainting() {
  PutPaintingAway();
  co_await WaitMilliseconds(TruncateToInt(tweenInNextLevelDelay * 1000));
  SlidePainting(0, tweenInSfx);
  co_await _slide;
}

void ZeduzeDuraruManager::SlidePainting(float x, const std::string& sound) {
  PlayOneShot(sound);
  _slide = TweenX(_puzzle->Object(), x, moveInOutScreenDuration).SetEase(Ease::OutSine);
}

BwDetails ZeduzeDuraruManager::FillDetailsForLevel() const {
  // A copy, so the palette set below does not reach the level table. The first overwrite counts;
  // without one it is kDefaultPalette.
  BwDetails details = CurrentLevel();
  const auto overwrite = details.FirstCustomData<OverwriteColorPaletteAction>();
  details.ColorPalette = _palettes.at(overwrite ? overwrite->ColorPalette : kDefaultPalette);
  return details;
}

Task<> ZeduzeDuraruManager::CreateLevel() {
  _state = LevelState::Building;
  RemoveHints();
  _puzzle->View().Pieces().Materials().Clear();
  co_await _puzzle->CreateLevel(CurrentLevelIndex(), FillDetailsForLevel(), Seed());
  _state = LevelState::Playing;
  if (std::exchange(_startPending, false)) StartLevel();
}

void ZeduzeDuraruManager::StartLevel() {
  _hud->ShowHud(true);
  onLevelGameplayStart.Emit(CurrentLevelIndex());
  const auto unlock = [this] {
    // max keeps later levels open: replaying level 2 with 5 unlocked leaves 5. The index is read
    // when the delay is over, not when the level starts.
    _progress.unlockedLevelIndex = std::max(GetUnlockedLevelIndex(), CurrentLevelIndex());
  };
  Extensions::InvokeWithDelay(*this, unlock, kUnlockSeconds);
}

// Ending a level.

void ZeduzeDuraruManager::CheckIfPuzzleSolvedAndStartTimer() {
  if (!IsInPlay() || !CheckIfPuzzleSolved()) return;
  // The state does not change while this runs, so a restart can still cancel it through Enter. A
  // buffer of 1 s becomes 1.7 s with a tail.
  _puzzleSolvedTimer = puzzleSolvedBufferTime * (_puzzle->SnakeHasTail() ? kTailsTimeFactor : 1);
  _puzzle->FadeOutCubes(BWVisualSettings::Instance().FadeOutDurOnPuzzleSolved);
}

void ZeduzeDuraruManager::CheckIfPuzzleSolvedAndPlayStoryCutscene() {
  if (IsInPlay() && CheckIfPuzzleSolved()) Enter(LevelState::Story, TellStory());
}

Task<> ZeduzeDuraruManager::TellStory() {
  _puzzle->FadeOutCubes(BWVisualSettings::Instance().FadeOutDurOnPuzzleSolved);
  _hud->ShowHud(false);
  RemoveHints();
  _puzzle->Texts().EnableStoryCam(true);
  // A routine of its own, so that the button comes even if the telling fails.
  co_await _puzzle->Texts().StartRoutine(
      _puzzle->Texts().GenerateAndShowStoryText(CurrentLevel().storyTexts, true));
  ShowNextLevelButton(true);
}

void ZeduzeDuraruManager::ShowNextLevelButton(bool show) {
  auto& animation = goToNextLevelButton->GetOrAdd<OpenCloseAnimation>();
  // Toggle only flips, so asking for the state it already has must do nothing.
  if (show != animation.IsOpen()) animation.Toggle();
}

void ZeduzeDuraruManager::PuzzleSolved_UE() {
  // This does not ask whether the puzzle is solved: Update checks before the call and the debug
  // key solves first.
  if (IsInPlay() || _state == LevelState::Story) Enter(LevelState::Closing, PuzzleSolved());
}

Task<> ZeduzeDuraruManager::PuzzleSolved() {
  ShowNextLevelButton(false);
  onPuzzleSolved.Emit(CurrentLevelIndex());
  co_await _progressionManager->TakeSnapshot(CurrentLevelIndex());
  const bool shouldTween = !CurrentLevel().FirstCustomData<SkipTweenOutAndInEndOfLevel>();
  if (shouldTween) {
    SlidePainting(-ViewWidth(), tweenOutSfx);
    co_await _slide;
  }
  // Without commands GoToNextLevel runs inside this call, and opening a level stops _flow, which
  // is this very routine. Keep it the last step.
  RunCommandsThen(CurrentLevel().PostLevelCommands,
                  BWDebugSettings::Instance().SkipPostLevelCommands,
                  [this, shouldTween] { GoToNextLevel(shouldTween); });
}

// Requests.

void ZeduzeDuraruManager::ResetLevel() {
  if (!IsInPlay()) return;
  if (++_resetRequestCounter >= kRestartsBeforeHints) _hud->hintBtn->Object().SetActive(true);
  Enter(LevelState::Building, CreateLevel());
}

void ZeduzeDuraruManager::RequestResetWithoutLevelGeneration() {
  BWDebugSettings& settings = BWDebugSettings::Instance();
  // Ends when this method returns: only what the rebuild reads within the call sees the setting as
  // true.
  const Override atOnce(settings, settings.SkipLevelGeneration, true);
  ResetLevel();
}

void ZeduzeDuraruManager::ResetLevelWithNewSeed() {
  SetGameSeed(DateTimeHelpers::NewSeed());
  ResetLevel();
}

void ZeduzeDuraruManager::ResetLevelWithNewSeedIfPuzzleIsNotSolved() {
  if (!CheckIfPuzzleSolved()) ResetLevelWithNewSeed();
}

void ZeduzeDuraruManager::ResetToPreviousLevel() {
  if (!IsInPlay() || CurrentLevelIndex() == 0) return;
  // Steps back without GoToLevel, so no opening commands run, the counters stay and this counts as
  // a restart.
  --_progress.currentLevelIndex;
  ResetLevel();
}

void ZeduzeDuraruManager::RequestUndoMove() {
  // Only undos that took place count; the third shows the hint button.
  if (!IsInPlay() || !_puzzle->RequestUndoMove()) return;
  if (++_undoRequestCounter >= kUndosBeforeHints) _hud->hintBtn->Object().SetActive(true);
}

void ZeduzeDuraruManager::ShowNextHint() {
  if (!IsInPlay()) return;
  // The number shown is the index of the next hint: with three targets 0, 1 and 2 come up, and a
  // fourth request is only logged.
  if (_hints.size() >= _puzzle->Model().TargetsEntrances.size()) {
    return LogInfo("No more hints left");
  }
  _hints.emplace_back(_puzzle->ShowHint(static_cast<int>(_hints.size())));
}

void ZeduzeDuraruManager::RemoveHints() { ListExtensions::DestroyObjectsAndClear(_hints); }

void ZeduzeDuraruManager::ToggleOverlays(bool newValue) {
  BWGameSettings::Instance().ShowCrossingOverlays = newValue;
  _puzzle->View().Pieces().ShowGuidance(newValue);
}

void ZeduzeDuraruManager::OnMenuOpenEnd() {
  onMenuOpenEnd.Emit();
  _progressionManager->SmoothScrollToLevel(CurrentLevelIndex(),
                                           GameManager::Instance()->IsLoading());
}

void ZeduzeDuraruManager::DisableExecuteButtonsAndPulsateResetButton() {
  _puzzle->HideEntranceButtonsAnimated();
  _hud->restartBtn->PlayNoticeMeAnimation();
}

void ZeduzeDuraruManager::ShowTapToContinueTutorial(SceneObject& pos) {
  GameManager::Instance()->ShowTapToContinueTutorial({}, &pos, true);
}

void ZeduzeDuraruManager::RotatePainting(float degrees) {
  // Relative adds to the present angle: 90 degrees on a painting at 90 end at 180.
  TweenLocalEuler(_puzzle->Object(), {0, 0, degrees}, rotatePaintingDuration).Relative();
}

}  // namespace vlmr::ZeduzeDuraru
