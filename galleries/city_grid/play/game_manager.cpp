/*
 * Moves the gallery from level to level. GoToLevel stops whatever was leading elsewhere, sets the
 * current level, has the needed levels generated and shown, and enters at once or through a
 * transition. LevelCompleted leads on from a finished level: a poem if there is one, then the
 * level's commands, then GoToLevel again. Two members tie this together: _levelFinished is set
 * from completion until the next level is entered, and _levelChange holds the transition or the
 * wait for the ending, so that a new switch can stop it.
 */
#include "galleries/city_grid/play/game_manager.h"

#include "core/commands/command_data_driven_executer.h"
#include "core/helpers/date_time_helpers.h"
#include "engine/base/log.h"
#include "engine/input/colliders.h"
#include "galleries/city_grid/play/level_display.h"
#include "galleries/city_grid/view/levels_runtime_data.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "galleries/shared/gallery_progress.h"
#include "galleries/shared/without_levels.h"
#include "shell/audio/music_player.h"
#include "shell/game/game_manager.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kSecondsBeforeEnding = 2;
constexpr char kLevelParameter[] = "NYClevel";

int CurrentLevel() { return Progression().CurrentLevelIndex(); }
// Stays in range at the end: with 10 levels, index 9 gives 9 again and not 10.
int NextOrLastLevel() { return std::min(CurrentLevel() + 1, LevelTable().Count() - 1); }

void UnlockUpTo(int levelIndex) {
  IntVariable& unlocked = Progression().unlockedLevelIndex;
  // The value is only raised here, so a return to level 2 with 5 unlocked leaves it at 5.
  if (unlocked.Value() < levelIndex) unlocked.SetValue(levelIndex);
}

// Holds on to the grid, which a new game may drop meanwhile.
Task<> UnlockExit(std::shared_ptr<NYCLevelGrid> grid) {
  co_await grid->UnlockExitLaneRoutine(VisualSetup().UnlockExitLaneTileDuration);
}

}  // namespace

void NYCGameManager::OnCreate() { GameManager::Instance()->SetActiveMiniGame(*this); }

void NYCGameManager::OnFirstFrame() {
  NYCDebugSettings& debug = NYCDebugSettings::Instance();
  if (!Engine::Current().IsDevelopment() || debug.ResetOnStart) debug.Reset();
  Service<Colliders>().automaticTriggers = true;

  SetGlobalParameter("FParam_Paused", 0, ParameterChange::Jump);
  SetGlobalParameter(kLevelParameter, static_cast<float>(CurrentLevel()), ParameterChange::Jump);
  _ambience.Load(CityAmbience);
  _ambience->Start();
  MusicPlayer::NYCmusicInst().Start();
}

void NYCGameManager::RestartGallery() {
  // With no levels, even index 0 would count as past the last, and GoToLevel would start the
  // ending.
  if (NrOfLevels() < 1) return LeaveWithoutLevels(GetGalleryType(), NYCityLevelData::kFile);
  Progression().Reset();
  progressionManager->RestartGallery();
  Levels().Clear();
  // Has to come before the switch below, because generating a level reads the seed.
  SetGameSeed(DateTimeHelpers::NewSeed());
  OnNewGameStarted.Emit();
  // The switch halts the player before it does anything else with a level, so there must be one by
  // now.
  CreatePlayer();
  const NYCDebugSettings& debug = NYCDebugSettings::Instance();
  GoToLevelNoTransition(debug.OverwriteStartLevelIndex ? debug.StartLevelIndex : 0);
}

void NYCGameManager::Save() {
  if (NrOfLevels() < 1) return;  // The level file could not be read, and so the save was not.
  // Whoever leaves while reading the poem has finished the level, and comes back to the next.
  const int level = _levelFinished ? NextOrLastLevel() : CurrentLevel();
  SaveGalleryProgress(GetGalleryType(),
                      {GameSeed(), level, GetUnlockedLevelIndex(), Progression().paintingData});
  progressionManager->Save();
}

void NYCGameManager::Load() {
  std::optional<GalleryProgress> saved = LoadGalleryProgress(GetGalleryType(), NrOfLevels());
  if (!saved) return RestartGallery();
  // Levels left from another game were built from another seed, and an unforced request would keep
  // them.
  Levels().Clear();
  SetGameSeed(saved->gameSeed);
  Progression().unlockedLevelIndex.SetValue(saved->unlockedLevelIndex);
  Progression().paintingData = std::move(saved->paintings);
  progressionManager->Load();
  GoToLevelNoTransition(saved->currentLevelIndex);
}

NYCPlayer& NYCGameManager::CreatePlayer() {
  if (!player) player = TheWorld().Find<NYCPlayer>();
  if (!player) player = playerTemplate.Instantiate(&Object());
  return *player;
}

void NYCGameManager::GoToLevel(int levelIndex, bool forceRegenerate, bool transition) {
  if (levelIndex < 0) return;
  // Comes before the test for the end, so that the ending too replaces a transition or commands
  // still under way.
  StopLeavingLevel();
  if (levelIndex >= NrOfLevels()) {
    _levelChange = StartRoutine(GameCompleted());
    return;
  }
  // Not reached on the way to the ending: there a set flag stays set, and a second LevelCompleted
  // does nothing.
  _levelFinished = false;
  Progression().SetCurrentLevelIndex(levelIndex);
  UnlockUpTo(levelIndex);
  SetGlobalParameter(kLevelParameter, static_cast<float>(levelIndex));
  // Made before anything is hidden, because it notes which levels are on screen now. Show comes
  // after generating, because it works on the new views. With 10 levels, level 5 under a camera
  // that follows the block needs 4, 5 and 6.
  const LevelDisplay display(levelIndex, transition);
  display.HideOthers();
  GenerateLevels(display.Needed(), forceRegenerate);
  display.Show();
  camManager->SetWeatherForLevel(levelIndex, transition);
  if (transition) {
    TransitionToLevel(levelIndex);
  } else {
    EnterAtOnce(levelIndex);
  }
}

// Whatever was leading to another level must not go on once this switch has happened.
void NYCGameManager::StopLeavingLevel() {
  _levelChange.Stop();
  CommandDataDrivenExecuter::Instance()->Stop();
  poemOverlay->Hide();
  player->Halt();
}

void NYCGameManager::GenerateLevels(std::span<const int> levelIndices, bool forceRegenerate) {
  for (const int level : levelIndices) {
    (forceRegenerate ? OnLevelForceRegenerateRequested : OnLevelGenerateRequested).Emit(level);
  }
}

void NYCGameManager::EnterAtOnce(int levelIndex) {
  const std::shared_ptr<NYCLevelGrid> grid = Levels().GetGridForLevelIndex(levelIndex);
  // A level that is entered again may still carry the trail of the last visit.
  grid->ClearState(NYCTileState::PlayerVisited);
  camManager->SetCamToLevel(levelIndex);
  // The trail begins at the entrance.
  player->PlaceAtCell(grid, grid->GetEntranceCoord());
  player->PlaceAtCell(grid, grid->GetCell(GetPlayerStartPosForLevel(levelIndex)));
  UE_DisablePlayerInput(false);
  RefreshPickupRemainingCount();
}

void NYCGameManager::TransitionToLevel(int levelIndex) {
  // The debug controls come here without GoToLevel, so a running transition has to be stopped here
  // as well.
  _levelChange.Stop();
  _levelChange = StartRoutine(EnterWithTransition(levelIndex));
}

Task<> NYCGameManager::EnterWithTransition(int levelIndex) {
  // If the routine is stopped midway, input stays off until the next entry turns it on again.
  UE_DisablePlayerInput(true);
  co_await camManager->TransitionToLevel(levelIndex);
  // Going back from level 5 to 4 comes in by the exit of 4: an exit at 59 gives 58 as the cell
  // inside. Going forward, an entrance at 40 gives 41.
  const bool steppingBack = levelIndex < Progression().PreviousLevelIndex;
  const int door = steppingBack ? GetExitForLevel(levelIndex) : GetEntranceForLevel(levelIndex);
  const int inside = steppingBack ? door - 1 : door + 1;
  co_await player->TransitionToAsync(Levels().GetGridForLevelIndex(levelIndex), door, inside);
  UE_DisablePlayerInput(false);
  RefreshPickupRemainingCount();
}

Task<> NYCGameManager::GameCompleted() {
  UE_DisablePlayerInput(true);
  // This runs in _levelChange, so a switch to a level during the wait calls the ending off.
  co_await WaitSeconds(kSecondsBeforeEnding);
  OnGameCompleted.Emit();
}

void NYCGameManager::GoToLevelNoTransition(int levelIndex) {
  camManager->SetDefaultBlend(BlendStyle::Cut);
  GoToLevel(levelIndex, false, false);
}

void NYCGameManager::GoToLevelAndRegenerate(int levelIndex) {
  camManager->SetDefaultBlend(BlendStyle::Cut);
  GoToLevel(levelIndex, true, false);
}

void NYCGameManager::GoToPreviousLevel(bool transition) {
  // On level 0 this asks for -1, which GoToLevel ignores.
  GoToLevel(CurrentLevel() - 1, transition);
}

void NYCGameManager::GoToNextLevel() {
  // The target is fixed before the commands run. After the last level it equals NrOfLevels, which
  // brings on the ending.
  const auto goOn = [this, next = CurrentLevel() + 1] { GoToLevel(next, true); };
  const std::vector<std::string>& names = LevelTable().levels.at(CurrentLevel()).PostLevelEvents;
  if (names.empty() || NYCDebugSettings::Instance().SkipPostLevelCommands) return goOn();
  CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::Instance();
  for (const std::string& name : names) {
    if (postLevelCommands.contains(name)) {
      executer.AddCommand(postLevelCommands.at(name));
    } else {
      // An unknown name is logged and passed over; the other commands and the step to the next
      // level still follow.
      LogError("{}: there is no command \"{}\"", NYCityLevelData::kFile, name);
    }
  }
  // Queued behind the commands. StopLeavingLevel stops the executer, so a switch made meanwhile
  // drops this step too.
  executer.AddAction(*this, goOn);
}

void NYCGameManager::RestartLevelWithNewSeed(bool forceRegenerate) {
  SetGameSeed(DateTimeHelpers::NewSeed());
  GoToLevel(CurrentLevel(), forceRegenerate, false);
}

void NYCGameManager::CheckIfReachedGoal() {
  if (player->CurrentCellIndex() == GetExitForLevel(CurrentLevel())) LevelCompleted();
}

void NYCGameManager::LevelCompleted() {
  // Sets the flag and tests its old value in one go, so a second call, such as Space pressed
  // during the poem, ends here.
  if (std::exchange(_levelFinished, true)) return;
  const int level = CurrentLevel();
  // One with letters was photographed when the last of them landed, if it was on screen then.
  if (Levels().ViewOf(level)->CurrentWords().empty() ||
      progressionManager->IsSnapshotMissing(level)) {
    TakePaintingSnapshot(level);
  }
  // Done now and not on entering, so that a save made during the poem already counts the next
  // level as unlocked.
  UnlockUpTo(NextOrLastLevel());
  onLevelCompleted.Emit();
  // GoToLevelNoTransition may have left the blend at a cut, which the way to the next level must
  // not inherit.
  camManager->ResetDefaultBlend();
  if (ShouldShowPoemAtEndOfLevel(level)) {
    poemOverlay->ShowPoem(level, [this] { GoToNextLevel(); });
  } else {
    GoToNextLevel();
  }
}

void NYCGameManager::CheckIfAllLettersCollected(int levelIndex) {
  if (IsAllLettersCollected(levelIndex)) OnAllLettersCollected(levelIndex);
}

// A level without words counts as collected, and so does a word whose object is gone. A level
// without a view does not.
bool NYCGameManager::IsAllLettersCollected(int levelIndex) const {
  const NYCGridVisual* view = Levels().ViewOf(levelIndex);
  return view && std::ranges::all_of(view->CurrentWords(), [](const Handle<NYCWord>& word) {
           return !word || word->IsComplete();
         });
}

void NYCGameManager::OnAllLettersCollected(int levelIndex) {
  // Another level, such as a neighbour in view, gets its exit opened but no signal, picture or
  // sound.
  if (levelIndex == CurrentLevel()) {
    onAllLettersCollected.Emit();
    TakePaintingSnapshot(levelIndex);
    PlayOneShot("event:/Sound Design/DarIrovUved/CompleteSentence");
  }
  // Not kept in _levelChange, so a switch of level does not stop the lane from opening.
  StartRoutine(UnlockExit(Levels().GetGridForLevelIndex(levelIndex)));
}

void NYCGameManager::RefreshPickupRemainingCount() {
  // Reads the current level's view, so that level must have been generated first.
  pickupsRemainingCount.SetValue(Levels().ViewOf(CurrentLevel())->GetRemainingPickups());
}

void NYCGameManager::TakePaintingSnapshot(int levelIndex) {
  StartRoutine(progressionManager->TakeSnapshot(levelIndex));
}

Vec2i NYCGameManager::GetEntranceExitPairForLevel(int levelIndex) const {
  const std::shared_ptr<NYCLevelGrid> grid = Levels().GetGridForLevelIndex(levelIndex);
  // The -1 turns into 0 in GetPlayerStartPosForLevel, which looks like a real index, so generate
  // the level before asking for its start.
  return grid ? grid->GetEntranceExitPair() : Vec2i(-1, -1);
}

}  // namespace vlmr::DarIrovUved
