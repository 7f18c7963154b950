// ZandrelManager: the way into a level, and out of a solved one.
#include "core/commands/command_data_driven_executer.h"
#include "core/helpers/extensions.h"
#include "engine/animation/sequence_player.h"
#include "engine/base/log.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/composition/view/painting_background.h"
#include "shell/audio/music_player.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kSnapshotDelay = 0.1f;

const CompRGBDebugSettings& Debug() { return CompRGBDebugSettings::Instance(); }

void SetActiveIfPresent(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ZandrelManager::GoToNextLevel(bool tweenIn) {
  GoToLevel(CurrentLevelIndex() + 1, _currentQuoteIndex, false, tweenIn);
}

void ZandrelManager::GoToLevel(int levelIndex, int /*quoteIndex*/, bool isQuote, bool tweenIn) {
  // Has to precede the table lookup: stepping on from the last level arrives here with an index
  // equal to the number of levels.
  if (levelIndex >= NrOfLevels()) return GameCompleted();
  const CompRGBPuzzleSetupData& row = LevelData().Levels.at(levelIndex);
  SetCurrentLevelIndex(levelIndex);
  hintBtn->SetActive(false);
  // The hint button is earned anew on each level.
  _resetRequestCounter = _undoRequestCounter = 0;
  if (Wall()) Wall()->UnhighlightAll();

  if (isQuote) {
    Extensions::InvokeWithDelay(
        *this, [this] { ShowTapQuoteToContinueTutorial(); }, timeBeforeTapQuoteTutorial);
  } else {
    OpenUpLevel(levelIndex);
    // The old level and any queued interludes are stopped before new commands are queued;
    // otherwise an earlier build action could still start its own level on top of this one.
    LeaveLevel();
    CommandDataDrivenExecuter::Instance()->Stop();
    // Kept as a function because it may run only after the interludes. The index and tweenIn are
    // copied in, as this call has returned by then.
    const auto build = [=, this] {
      _levelRoutine = StartRoutine(CreateAndShowLevel(levelIndex, tweenIn));
    };
    if (!Debug().SkipPreLevelCommands && QueueCommands(row.PreLevelCommands, build)) {
      CommandDataDrivenExecuter::Instance()->Update();
    } else {
      build();
    }
  }
  if (Wall()) Wall()->HighlightLevel(levelIndex);
}

void ZandrelManager::OpenUpLevel(int levelIndex) {
  UnlockUpTo(levelIndex);
  if (Wall() && Wall()->IsLevelLocked(levelIndex)) Wall()->UnlockLevelNoImage(levelIndex);
}

void ZandrelManager::LeaveLevel() {
  // With the phase at Between, undo, reset, hints and solving are all refused until a new level is
  // in play.
  _phase = Phase::Between;
  // A reset asked for on the old level must not carry over to the next one.
  _requestReset = false;
  _levelRoutine.Stop();
  _pendingSnapshot.Stop();
  // There is no puzzle before the first level is built or after a failed generation.
  if (_puzzle) _puzzle->Player().Halt();
  paintings.Show(false);
  SetActiveIfPresent(onFingerTapTutorialLevel1, false);
  SetActiveIfPresent(onFingerTapTutorialLevel50, false);
  onLevelLeft.Emit();
}

bool ZandrelManager::QueueCommands(const std::vector<std::string>& names,
                                   std::function<void()> then) {
  // False means that nothing was queued and the caller has to go on by itself; after true the
  // caller must not run the action too. Unknown names are logged and skipped, so a list with no
  // known name still queues the action and returns true.
  if (names.empty()) return false;
  CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::Instance();
  for (const std::string& name : names) {
    if (const auto found = commands.find(name); found != commands.end()) {
      executer.AddCommand(found->second);
    } else {
      LogError("[ZandrelManager] There is no interlude \"{}\"", name);
    }
  }
  executer.AddAction(*this, std::move(then));
  return true;
}

Task<> ZandrelManager::CreateAndShowLevel(int levelIndex, bool tweenIn) {
  // Undoes the 1 that an interlude sets when it starts.
  SetGlobalParameter("Quote", 0);
  // On failure CreateLevel has already left the level, so there is nothing to show or to start.
  if (!co_await CreateLevel(levelIndex, 0)) co_return;
  if (tweenIn) {
    paintings.PlaceOutsideScreen();
    co_await moveIndicators->ShowIndicatorsAnimated();
    co_await paintings.TweenInLevel();
  } else {
    paintings.PlaceAtOrigins();
    paintings.Show(true);
  }
  // Set after the paintings have slid in, so that no undo, hint or reset is accepted while they
  // are moving.
  _phase = Phase::Playing;
  StartLevel();
  StartPuzzle();
  // Indices start at 0, so this is the second level.
  SetActiveIfPresent(onFingerTapTutorialLevel1, levelIndex == 1);
  SetActiveIfPresent(onFingerTapTutorialLevel50, levelIndex == 50);
}

// Builds the puzzle and its views but leaves the phase at Between. Both callers,
// CreateAndShowLevel and RebuildLevel, set it to Playing and start the puzzle themselves once this
// returns true.
Task<bool> ZandrelManager::CreateLevel(int levelIndex, int quoteIndex) {
  SetCurrentLevelIndex(levelIndex);
  UnlockUpTo(levelIndex);
  _currentQuoteIndex = quoteIndex;
  _unlockedQuoteIndex = std::max(_unlockedQuoteIndex, quoteIndex);
  currentHintIndex.SetValue(0);
  _hintMarker.Remove();
  puzzeHUDRoot->SetActive(true);
  quoteHUDRoot->SetActive(false);
  if (_restartButtonTutorialAnimation) _restartButtonTutorialAnimation->Stop();

  FillLevelSetupData(levelIndex);
  SetMusicForLevel(levelIndex);
  const int fixedSeed = _levelSetupData.SeedOverwrite;
  // A SeedOverwrite of -1 means none was set. The seed is then the level index plus the game seed,
  // so level 7 with game seed 100 uses 107, and a new game seed changes the level.
  const int seed = fixedSeed != -1 ? fixedSeed : WrappingAdd(levelIndex, GameSeed());

  // Nothing can be played until the whole puzzle has been generated.
  _phase = Phase::Between;
  _puzzle.reset();
  paintings.solution->Clear();
  paintings.player->Clear();
  _puzzle = co_await Puzzle::CreateInSlices(
      _levelSetupData, seed, &SharedRandom(),
      {paintings.solution->AsHandle(), paintings.player->AsHandle()}, _spacingBetweenGrids,
      generationSliceMilliseconds);
  if (!_puzzle) {
    LeaveLevel();
    co_return false;
  }
  SetupPlayfield();
  onLevelBuilt.Emit(levelIndex);
  co_return true;
}

void ZandrelManager::FillLevelSetupData(int levelIndex) {
  const CompRGBPuzzleSetupData& row = LevelData().Levels.at(levelIndex);
  // Works on a copy, so the sizes changed for levels with signs never reach the authored row.
  _levelSetupData = {.CanKillWhite = row.CanKillWhite};
  _levelSetupData.CopyFrom(row);
  FillDifficultyDetailsForLevel(_levelSetupData, levelIndex);
}

void ZandrelManager::FillDifficultyDetailsForLevel(CompRGBPuzzleSetupData& data, int levelIndex) {
  const bool withSigns = levelIndex < kLevelsWithSigns && !Debug().InstallationMode;
  ShowSigns(withSigns);
  _spacingBetweenGrids = withSigns ? 2 : 1;
  // Without signs the level keeps the size and background scale from its row.
  if (!withSigns) return;
  data.WorldWidth = kSmallPaintingSide;
  data.WorldHeight = kSmallPaintingSide;
  data.BackgroundScale = Vec3(kSmallPaintingSide / kCanvasSide);
}

void ZandrelManager::SetMusicForLevel(int levelIndex) const {
  const int authored = _levelSetupData.OverrideNiveauForMusic;
  // An authored value below 1 counts as unset. The division drops the remainder: if a chapter had
  // 10 levels, index 23 would give 23 / 10 + 1 = 3.
  const int niveau = authored >= 1 ? authored : levelIndex / kLevelsPerChapter + 1;
  MusicPlayer::DeStijlMusicInst().SetParameter("Niveau", static_cast<float>(niveau));
  MusicPlayer::DeStijlMusicInst().SetParameter("Level", static_cast<float>(levelIndex));
}

void ZandrelManager::SetupPlayfield() {
  CompRGBPaintingController& player = _puzzle->Player();
  // The player belongs to the puzzle, which is replaced on each build, so the signals have to be
  // connected again each time.
  player.onMoveMade.Connect(*this, &ZandrelManager::OnPlayerMoveMade);
  player.onNextMove.Connect(*moveIndicators, &PuzzleMoveIndicators::HighlightIndicator);
  UpdateMoveCounterHUD();
  moveIndicators->CreateIndicators(_levelSetupData, player, _levelSetupData.ChooseYourOwnMoveMode);
  paintings.solution->InitView(_levelSetupData, false);
  paintings.player->InitView(_levelSetupData, true);
}

void ZandrelManager::StartLevel() {
  if (Wall() && Wall()->IsSnapshotMissing(CurrentLevelIndex())) {
    // Replaces a snapshot that is still waiting, so that at most one is pending.
    _pendingSnapshot.Stop();
    _pendingSnapshot = Extensions::InvokeWithDelay(
        *this, [this] { TakeProgressionMenuPaintingSnapshot(); }, kSnapshotDelay);
  }
  onLevelGameplayStart.Emit(CurrentLevelIndex());
}

void ZandrelManager::SolvePuzzle() {
  // A solving move and the debug key can both arrive here; the phase lets the first through and
  // turns the second away.
  if (_phase != Phase::Playing) return;
  _phase = Phase::Solved;
  _requestReset = false;
  _puzzle->Player().Halt();
  _hintMarker.Remove();
  onPaintingsMatch.Emit();
  _levelRoutine = StartRoutine(PuzzleSolved());
}

Task<> ZandrelManager::PuzzleSolved() {
  co_await WaitSeconds(puzzleSolvedWaitTime);
  const int level = CurrentLevelIndex();
  onPuzzleSolved.Emit(level);
  const int score = _puzzle->Player().MovesMade();
  const int best = _progress.paintings.at(level).Score;
  // Fewer moves are better and -1 means no score yet. With a best of 9, a 7 is stored while 9 or
  // 10 is not. A score of 0, from a level solved by the debug key before any move, is not stored.
  if (score != 0 && (best == -1 || score < best)) SetScore(score);
  // Whoever leaves during the story that follows has still earned the next level.
  if (level + 1 < NrOfLevels()) OpenUpLevel(level + 1);
  // Index plus one is the number of the level, so with 10 levels to a chapter index 9 would play
  // the chapter sound.
  PlayOneShot((level + 1) % kLevelsPerChapter == 0 ? niveauCompletedSFX : levelCompletedSFX);

  if (Debug().InstallationMode) co_return GoToNextLevel(false);
  co_await paintings.TweenOutLevel();
  paintings.Show(false);
  const auto goOn = [this] { GoToNextLevel(true); };
  if (Debug().SkipPostLevelCommands ||
      !QueueCommands(LevelData().Levels[level].PostLevelCommands, goOn)) {
    // This leads to LeaveLevel, which stops _levelRoutine, the routine this code itself runs in,
    // so nothing may follow it.
    goOn();
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
