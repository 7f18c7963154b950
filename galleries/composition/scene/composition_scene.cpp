/*
 * Builds the gallery's scene and ties its parts together through ZandrelManager. Build makes the
 * camera, the layout, the wall and the command executer first, then the manager, and hands that to
 * helpers that add paintings, hints, sounds and tutorials. Afterwards control runs through the
 * manager's signals: a match bounces both paintings, a level's start may bring an explanation, and
 * the finished game leads to the ending and back to the wall. The order in Build matters, because
 * later helpers use what earlier steps have stored in the manager.
 */
#include "galleries/composition/scene/composition_scene.h"

#include <utility>

#include "core/commands/command_data_driven_executer.h"
#include "engine/animation/sequence_player.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas_group.h"
#include "galleries/composition/play/debug_tools.h"
#include "galleries/composition/play/progression_manager.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/scene/interludes.h"
#include "galleries/composition/scene/level_hud.h"
#include "galleries/composition/scene/room_layout.h"
#include "shell/game/game_manager.h"
#include "shell/look/room.h"
#include "shell/menus/tap_prompts.h"
#include "shell/menus/ui_root.h"
#include "shell/tutorials/tutorial_system.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// The level at whose start the guide explains each new idea.
constexpr std::pair<int, const char*> kTutorials[] = {
    {0, "Copy"},      {1, "Column"},   {2, "Par"},     {4, "Colours"},          {6, "Hints"},
    {8, "CutPaint"},  {12, "Double"},  {16, "Around"}, {20, "Opening"},         {28, "Diamond"},
    {32, "Mirrored"}, {36, "Counter"}, {40, "Faint"},  {49, "MirroredCounter"}, {50, "Choose"}};

// The roots are pinned to an offset, not to a place: zero on a wide window, and on a tall one the
// step from the wide place to the tall one. What stands at kWideTarget within the solution's root
// so lands on kWideTarget + (kTallTarget - kWideTarget) = kTallTarget.
void AddPaintings(ZandrelManager& manager, RoomLayout& layout) {
  SceneObject& playField = CreateObject("PlayField");
  manager.playField = playField.Add<CanvasGroup>();
  SceneObject& solution = playField.AddChild("Solution");
  SceneObject& puzzle = playField.AddChild("Puzzle");
  // AddWall's PaintingGrabCamera draws this layer alone, so without it the target would be missing
  // from what that camera sees.
  solution.SetLayer(kPlayFieldLayer);
  layout.Pin(solution, {0, 0}, kTallTarget - kWideTarget);
  layout.Pin(puzzle, {0, 0}, kTallPlayer - kWidePlayer);
  manager.solutionRoot = solution;
  manager.puzzleRoot = puzzle;
  manager.paintings.solution = AddPaintingView(solution, "Target");
  manager.paintings.player = AddPaintingView(puzzle, "Player");
  manager.onPaintingsMatch.Connect(*manager.paintings.solution, &CompRGBPaintingView::Bounce);
  manager.onPaintingsMatch.Connect(*manager.paintings.player, &CompRGBPaintingView::Bounce);
  // A reset concerns the player's painting, so the target stays still.
  manager.onRequestReset.Connect(*manager.paintings.player, &CompRGBPaintingView::Bounce);

  SceneObject& quoteHud = CreateInactiveObject("QuoteHud");
  manager.quoteHUDRoot = quoteHud;
  manager.tapQuoteToContinueTutorial = AddTappingHand(quoteHud);
}

void AddWall(ZandrelManager& manager, Camera& mainCamera) {
  auto& wall = CreateObject("ProgressionManager").Add<ProgressionManager>(manager);
  SceneObject& camera = CreateInactiveObject("PaintingGrabCamera");
  camera.SetPosition({0, 0, -10});
  wall.PaintingGrabCamera = camera.Add<Camera>();
  wall.PaintingGrabCamera->layers = MaskOf(kPlayFieldLayer);
  wall.quoteGrabCamera = mainCamera;
}

void AddSounds(ZandrelManager& manager) {
  const auto sound = [](const char* name) {
    return std::string("event:/Sound Design/Composition/") + name;
  };
  // Each handler owns its event string, since it runs long after this function and its local
  // helpers are gone.
  const auto play = [&](const char* name) { return [event = sound(name)] { PlayOneShot(event); }; };
  manager.levelCompletedSFX = sound("LevelCompleted");
  manager.niveauCompletedSFX = sound("NiveauCompleted");
  manager.onPlayerMoveEnded.Connect(manager, play("MoveEnded"));
  manager.onRequestReset.Connect(manager, play("Reset"));
  manager.onPaintingsMatch.Connect(manager, play("Match"));
}

// A level can begin behind the open wall, where there would be nothing to point at.
Task<> ExplainOnceSeen(Handle<ZandrelManager> manager, Handle<GalleryMenuUI> wall, int level) {
  // The condition reads wall by reference from the coroutine's own frame, which lives as long as
  // the wait does. That is why the parameters are taken by value.
  co_await WaitUntil([&] { return wall->IsClosed(); });
  // The player may have gone on to another level during the wait, whose start brings its own
  // explanation.
  if (manager->CurrentLevelIndex() != level) co_return;
  TutorialScripting::OfScene().OnLevelGameplayStartReceived(level);
}

void AddGuide(ZandrelManager& manager, GalleryMenuUI& wall) {
  TutorialScripting& tutorials = TutorialScripting::OfScene();
  for (const auto& [level, node] : kTutorials) {
    tutorials.Add({kOnLevelGameplayStart, level}, "CompositionTutorials", node);
  }
  // The handler keeps the latest wait in pending and stops it before it starts the next. Without
  // that, a level started twice behind the open wall would leave two waits, both would pass the
  // level check, and it would be explained twice.
  manager.onLevelGameplayStart.Connect(wall, [&, pending = Routine()](int level) mutable {
    pending.Stop();
    pending = manager.StartRoutine(ExplainOnceSeen(manager, wall, level));
  });
  manager.onPuzzleSolved.Connect(tutorials, &TutorialScripting::OnPuzzleSolvedReceived);
}

// The wall opens on the finished collection. Behind it the studio waits, until a level is chosen.
void ReturnToWall(ZandrelManager& manager) {
  GameManager::Instance()->ShowMenu(true, true, false);
  const auto studio = manager.commands.find("Studio");
  if (studio == manager.commands.end()) return;  // Reported when the gallery opened.
  CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::Instance();
  executer.AddCommand(studio->second);
  // Follows the studio, so that leaving the studio opens the wall again with a new studio behind
  // it, round after round.
  executer.AddAction(manager, [&manager] { ReturnToWall(manager); });
}

void PlayEnding(ZandrelManager& manager) {
  manager.LeaveLevel();
  manager.Wall()->UnhighlightAll();
  manager.Wall()->OnGameCompleted();
  const auto ending = manager.commands.find("Ending");
  // Without an ending to play, the finished game still arrives at the wall.
  if (ending == manager.commands.end()) return ReturnToWall(manager);
  CommandDataDrivenExecuter& executer = *CommandDataDrivenExecuter::Instance();
  executer.AddCommand(ending->second);
  executer.AddAction(manager, [&manager] { ReturnToWall(manager); });
}

// Held as a Service rather than in the scene, so that it outlasts the scene and the next Build
// finds done set.
struct InterludesTold {
  bool done = false;
};

void Build() {
  AddGameManager();
  Camera& camera = CreateMainCamera();
  auto& layout = camera.Object().Add<RoomLayout>(camera, AddRoom(camera));
  GalleryMenuUI& wall = AddGalleryUi(AddUiRoot());
  CreateObject("CommandExecuter").Add<CommandDataDrivenExecuter>();

  SceneObject& object = CreateObject("ZandrelManager");
  auto& manager = object.Add<ZandrelManager>();
  auto& debug = object.Add<CompositionDebugTools>(manager);
  // The slips of the interludes are told at the gallery's first entry of a launch: the level table
  // keeps what that entry kept of its names.
  const bool first = !std::exchange(Service<InterludesTold>().done, true);
  Interludes interludes = LoadInterludes(layout, first);
  if (first) {
    CheckInterludeNames(CompRGBLevelData::Instance(), interludes.commands, interludes.unknownKeys,
                        interludes.leftOut);
  }
  // Moved only now, because the check above still reads the map.
  manager.commands = std::move(interludes.commands);
  manager.onGameCompleted.Connect(manager, [&manager] { PlayEnding(manager); });
  // Must come before AddFirstSteps, which puts a click trigger on paintings.solution.
  AddPaintings(manager, layout);
  AddLevelHud(manager, debug, layout);
  AddFirstSteps(manager, debug, layout);
  AddWall(manager, camera);
  AddSounds(manager);
  AddGuide(manager, wall);
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow

void vlmr::BuildCompositionScene() { CompositionRedBlueYellow::Build(); }
