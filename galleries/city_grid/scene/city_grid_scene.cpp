/*
 * Assembles the gallery and joins its parts by signals: the manager asks for levels, the generator
 * builds them, and the player and letters report back to the manager. Templates go into the shared
 * visual setup, from which later objects are made. The order of the steps in AddCity matters,
 * because several of them read fields of the manager that an earlier step has filled.
 */
#include "galleries/city_grid/scene/city_grid_scene.h"

#include <fmt/core.h>

#include "core/commands/command_data_driven_executer.h"
#include "galleries/city_grid/play/debug_controls.h"
#include "galleries/city_grid/play/level_generator.h"
#include "galleries/city_grid/play/level_helpers.h"
#include "galleries/city_grid/scene/camera_rig.h"
#include "galleries/city_grid/scene/panels.h"
#include "galleries/city_grid/scene/props.h"
#include "galleries/city_grid/view/pools.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "shell/game/game_manager.h"
#include "shell/menus/hand_cursor.h"
#include "shell/menus/ui_root.h"
#include "shell/story/sequence_commands.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kSecondsBeforeCursorHides = 3;

// Fills the visual setup, which is shared and outlives this call, and creates the pools for walls
// and cars.
void SupplyTemplates(NYCGameManager& manager) {
  NYCVisualSetupData& setup = NYCVisualSetupData::Instance();
  setup.RedCarMaterial = Material::Create(Color::Hex(0x8E1F18));
  setup.BlueCarMaterial = Material::Create(Color::Hex(0x132F60));
  setup.WallTemplate = WallTemplate();
  setup.WordTemplate = WordTemplate();
  // Runs for each letter that is made, so each one is wired to the manager at birth. The function
  // is kept in the shared setup, hence the captured handle instead of a reference to the manager.
  setup.PickupTemplate = {
      "Letter", [manager = Handle(manager)](SceneObject& object) -> Letter& {
        Letter& letter = BuildLetter(object);
        letter.onPickup.Connect(*manager, &NYCGameManager::RefreshPickupRemainingCount);
        letter.onLetterSpaceFilled.Connect(*manager, &NYCGameManager::CheckIfAllLettersCollected);
        return letter;
      }};
  CreateObject("WallPool").Add<NYCPools>();
  CreateObject("CarPool").Add<SimplePool>().ObjectsList = {{CarTemplate(), kCarsInStock}};
}

// The two requests differ in the generator's entry point: an ordinary one goes to CreateLevel, a
// forced one to ForceCreateLevel.
void AddGenerator(NYCGameManager& manager) {
  auto& generator = manager.Object().Add<NYCLevelGenerator>();
  generator.gridVisualTemplate = GridVisualTemplate();
  generator.laneBuilderTemplate = LaneBuilderTemplate();
  generator.laneBuilderBuildingBlockTemplate = LaneBlockTemplate();
  generator.skipPathGeneration = false;
  manager.OnLevelGenerateRequested.Connect(generator, &NYCLevelGenerator::CreateLevel);
  manager.OnLevelForceRegenerateRequested.Connect(generator, &NYCLevelGenerator::ForceCreateLevel);
}

// The signals are connected inside the template, so a player made from it later is wired in the
// same way.
void AddPlayer(NYCGameManager& manager) {
  manager.playerTemplate = {
      "Player", [&manager](SceneObject& object) -> NYCPlayer& {
        NYCPlayer& player = BuildPlayer(object);
        player.OnPlayerMovedToCell.Connect(manager, &NYCGameManager::CheckIfReachedGoal);
        manager.pickupsRemainingCount.changed.Connect(player,
                                                      &NYCPlayer::UpdatePickupsRemainingDigits);
        player.onBackTrackStarted.Connect(
            player, [] { PlayOneShot("event:/Sound Design/DarIrovUved/Backtrack"); });
        return player;
      }};
  // Made at once, because the camera rig follows this player and the hints listen to it.
  manager.player = manager.playerTemplate.Instantiate();
}

// Needs the camera rig in place, since it takes both the camera manager and its painting camera
// from there.
void AddWall(NYCGameManager& manager) {
  auto& wall = manager.Object().Add<NYCProgressionManager>();
  wall.game = Handle<IGame>(manager, manager);
  wall.camManager = manager.camManager;
  wall.PaintingGrabCamera = manager.camManager->paintingGrabCam;
  wall.onLoadLevelRequested.Connect(manager, &NYCGameManager::GoToLevelNoTransition);
  manager.progressionManager = wall;
}

// Gives the first three levels a hint each: 0 shows Swipe, 1 Hold and 2 Letters. What the player
// then does moves the card on, from the hint named first in Advance to the one named second.
void AddHints(NYCGameManager& manager) {
  HintCard& hints = AddHintCard();
  auto& levelChanged = Progression().currentLevelIndex.changed;
  // Connected ahead of the cues below, so that a change of level clears the old hint before a cue
  // shows the new one. The other way round, the new hint would be wiped at once.
  levelChanged.Connect(hints, [&hints] { hints.Show(Hint::None); });
  int level = 0;
  for (const Hint hint : {Hint::Swipe, Hint::Hold, Hint::Letters}) {
    auto& cue = hints.Object().Add<NYCThrowWiredEventOnLevel>(level++);
    levelChanged.Connect(cue, &NYCThrowWiredEventOnLevel::CheckConditionAndThrowEvent);
    cue.event.Connect(hints, [&hints, hint] { hints.Show(hint); });
  }
  manager.player->onPlayerMoved.Connect(hints,
                                        [&hints] { hints.Advance(Hint::Swipe, Hint::Hold); });
  manager.player->onBackTrackStarted.Connect(hints,
                                             [&hints] { hints.Advance(Hint::Hold, Hint::None); });
  manager.pickupsRemainingCount.changed.Connect(hints, [&hints](int remaining) {
    // The count signals at each change, but the hint about the exit has to wait until no letter is
    // left.
    if (remaining == 0) hints.Advance(Hint::Letters, Hint::Exit);
  });
}

void AddFanfares(NYCGameManager& manager) {
  manager.onLevelCompleted.Connect(manager,
                                   [] { PlayOneShot("event:/Sound Design/DarIrovUved/Chime"); });
  manager.Object().Add<CommandDataDrivenExecuter>();
  // "Finale" is the name by which the level data calls this command. It must be registered before
  // CheckCommandNames runs, or that check would drop the name from the levels.
  manager.postLevelCommands["Finale"] =
      std::make_shared<TriggerAudioCommandSO>("event:/Sound Design/DarIrovUved/Finale");
}

// Once a run, when the scene first offers its commands: a name that none answers is reported and
// left out.
void CheckCommandNames(const NYCGameManager& manager) {
  // Not const, because unknown names are removed from the loaded table itself.
  NYCityLevelData& table = Progression().levelData;
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    // The path tells the reader of a report where to look: for the fourth level it is
    // "levels[3].PostLevelEvents".
    KeepKnownDataNames(NYCityLevelData::kFile, table.placesAsWritten,
                       fmt::format("levels[{}].PostLevelEvents", i),
                       table.levels[i].PostLevelEvents, manager.postLevelCommands);
  }
}

// The player comes before the cameras that follow it, the cameras before the wall that borrows
// them, and the commands before the check of their names.
void AddCity(GalleryMenuUI& wall) {
  auto& manager = CreateObject("CityGrid").Add<NYCGameManager>();
  SupplyTemplates(manager);
  AddGenerator(manager);
  AddPlayer(manager);
  manager.camManager = AddCameraRig(manager.player->Object());
  manager.onAllLettersCollected.Connect(*manager.camManager,
                                        &NYCCameraManager::PlayExitUnlockedAnimation);
  manager.poemOverlay = AddPoemOverlay();
  AddWall(manager);
  AddHints(manager);
  AddFanfares(manager);
  CheckCommandNames(manager);
  manager.Object().Add<NYCDebugControls>(manager);

  // It stays up behind the wall, so that closing the wall never leaves nothing to do.
  OpenCloseAnimation& ending = AddEnding(wall);
  manager.OnGameCompleted.Connect(ending, &OpenCloseAnimation::Open);
  // Choosing another level from the wall takes the ending down, so that it does not cover the new
  // game.
  Progression().currentLevelIndex.changed.Connect(ending, &OpenCloseAnimation::Close);
}

}  // namespace

}  // namespace vlmr::DarIrovUved

// The interface comes before the city, because the button on the ending needs the wall that
// AddGalleryUi returns.
void vlmr::BuildCityGridScene() {
  AddGameManager();
  UIWrapper& ui = AddUiRoot();
  ui.Cursor->timeBeforeCursorHide = DarIrovUved::kSecondsBeforeCursorHides;
  DarIrovUved::AddCity(AddGalleryUi(ui));
}
