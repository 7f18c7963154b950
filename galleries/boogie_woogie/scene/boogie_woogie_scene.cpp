/*
 * Builds the gallery's scene and connects its parts. BuildBoogieWoogieScene first creates the
 * camera, the shots, the menu, the board, the HUD and the manager, in an order set by the
 * references that they take from each other; the Wire functions then join them by signals. The
 * board reports what happens in play, such as a path's end or a painted level, and the manager,
 * the weather, the wall and the sounds respond. The HUD's buttons lead the other way, into the
 * manager.
 */
#include "galleries/boogie_woogie/scene/boogie_woogie_scene.h"

#include "core/commands/command_data_driven_executer.h"
#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "galleries/boogie_woogie/play/bw_debug_keys.h"
#include "galleries/boogie_woogie/play/bw_debug_overlay.h"
#include "galleries/boogie_woogie/scene/hud_builder.h"
#include "galleries/boogie_woogie/scene/lessons.h"
#include "galleries/boogie_woogie/scene/room_weather.h"
#include "galleries/boogie_woogie/scene/story_sequences.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "shell/game/game_manager.h"
#include "shell/look/room.h"
#include "shell/menus/ui_root.h"
#include "shell/save/global_game_settings.h"
#include "shell/story/sequence_commands.h"

namespace vlmr {
namespace ZeduzeDuraru {
namespace {

std::string SoundEvent(std::string_view name) {
  return std::string("event:/Sound Design/ZeduzeDuraru/").append(name);
}

VirtualCamera& AddShot(std::string name, int priority) {
  auto& shot = CreateObject(std::move(name)).Add<VirtualCamera>();
  shot.priority = priority;
  return shot;
}

// The view, the texts and the effects come first, because the board is constructed with references
// to them.
ZeduzeDuraruPainting& AddBoard(VirtualCamera& storyCam) {
  SceneObject& painting = CreateObject("Painting");
  BWPaintingView& view = AddPaintingView(painting);
  auto& texts = painting.Add<PaintingTexts>(view.Cells(), storyCam);
  auto& effects = painting.AddChild("Weather").Add<BWSpecialEffects>();
  auto& board = painting.Add<ZeduzeDuraruPainting>(view, texts, effects);
  board.targetFilledSfx = SoundEvent("TargetFilled");
  board.sequenceTemplates = {{"Notes", NotesTemplate()}};
  return board;
}

ZeduzeDuraruProgressionManager& AddWall(ZeduzeDuraruPainting& board) {
  SceneObject& grabber = CreateInactiveObject("PaintingGrabCamera", &board.Object());
  grabber.SetLocalPosition({0, 0, -10});
  Camera& camera = grabber.Add<Camera>();
  // An orthographic size is half of the height in view: a painting 12 high gets 6, and fills the
  // picture from top to bottom. Following the signal keeps that true when the board changes its
  // size.
  board.View().resized.Connect(camera,
                               [&camera](Vec2 size) { camera.lens.orthographicSize = size.y / 2; });
  auto& wall = CreateObject("ProgressionManager").Add<ZeduzeDuraruProgressionManager>();
  wall.PaintingGrabCamera = camera;
  return wall;
}

void AddCommands(ZeduzeDuraruManager& manager, RoomWeather& weather) {
  // Both sequences get this same step. It holds references to the manager and the weather, so both
  // have to live as long as the stored commands can be played.
  const auto clearTheWall = [&manager, &weather] {
    manager.Puzzle().Clear();
    manager.PutPaintingAway();
    manager.Hud().ShowHud(false);
    weather.Show(false, false);
  };
  manager.commands = {
      {"Intro", std::make_shared<PlaySequenceCommand>(IntroTemplate(clearTheWall))},
      {"Ending", std::make_shared<PlaySequenceCommand>(EndingTemplate(clearTheWall))}};
}

void WireLevelFlow(ZeduzeDuraruManager& manager, const Hud& hud) {
  ZeduzeDuraruPainting& board = manager.Puzzle();
  board.OnPlayedReachedPathEnd.Connect(manager, [&manager] {
    // The level is looked up when a path ends, not when the signal is connected, so one connection
    // serves all levels. Levels with story texts go on to a cutscene, the others to the timer.
    if (manager.CurrentLevel().storyTexts.empty()) {
      manager.CheckIfPuzzleSolvedAndStartTimer();
    } else {
      manager.CheckIfPuzzleSolvedAndPlayStoryCutscene();
    }
  });
  // The place of the level number is worked out from the model, so it waits for the board that it
  // belongs to.
  board.onLevelPainted.Connect(manager, [&manager, &board] {
    board.Texts().DetermineLevelNrPos(board.Model(), manager.CurrentLevelIndex());
  });
  manager.goToNextLevelButton = hud.nextLevel.Object();
  hud.nextLevel.clicked.Connect(manager, &ZeduzeDuraruManager::PuzzleSolved_UE);
  hud.undo.clicked.Connect(manager, &ZeduzeDuraruManager::RequestUndoMove);
  hud.restart.clicked.Connect(manager, &ZeduzeDuraruManager::RequestReset);
  hud.hint.clicked.Connect(manager, &ZeduzeDuraruManager::ShowNextHint);
}

void WireOverlays(ZeduzeDuraruManager& manager, Button& button) {
  // Brings the overlays and the button's colour in line with the stored setting. It changes no
  // setting itself, and can therefore run again after any event that rebuilds crossings.
  const auto apply = [&manager, &button] {
    const bool on = BWGameSettings::Instance().ShowCrossingOverlays;
    manager.ToggleOverlays(on);
    button.Face().SetColor(on ? palette::kYellow : palette::kCanvas);
  };
  button.clicked.Connect(manager, [apply] {
    // The setting has to be switched before apply reads it.
    BWGameSettings::Instance().ShowCrossingOverlays ^= true;
    apply();
  });
  // Crossings that are made in place start without their overlays.
  manager.Puzzle().onUndone.Connect(manager, apply);
  manager.Puzzle().onLevelPainted.Connect(manager, apply);
  GlobalGameSettings::Instance().ColorBlindModeEnabled.changed.Connect(
      manager, &ZeduzeDuraruManager::OnColorBlindModeChanged);
}

// A stuck board can be undone or restarted; without moves only a restart helps.
void WireAdvice(ZeduzeDuraruManager& manager, SceneObject& restartPrompt) {
  ZeduzeDuraruPainting& board = manager.Puzzle();
  // Shows the advice for the board's state, or takes it away when both flags are false. The pulse
  // and the prompt are set on every call, while the text, the disabled buttons and the sound come
  // once for each spell of trouble.
  const auto advise = [&manager, &board, &restartPrompt](bool stuck, bool outOfMoves) {
    // Being out of moves wins over being stuck: undo is then not offered, and the prompt to
    // restart appears instead.
    stuck && !outOfMoves ? manager.StartPulsatingRestartAndUndoBtn()
                         : manager.StopPulsatingRestartAndUndoBtn();
    restartPrompt.SetActive(outOfMoves);
    if (!stuck && !outOfMoves) return board.Texts().RemoveResetText();
    // The text doubles as the sign that advice has been given. A second stuck signal in a row ends
    // here, and the sound does not repeat.
    if (board.Texts().HasResetText()) return;
    manager.DisableExecuteButtonsAndPulsateResetButton();
    board.Texts().GenerateResetText(board.Model());
    PlayOneShot(SoundEvent("Stuck"));
  };
  const auto withdraw = [advise] { advise(false, false); };
  board.onStuck.Connect(manager, [advise, &board] { advise(true, board.IsOutOfMoves()); });
  // A board can be solvable by its layout and still be out of moves, so this signal does not
  // always withdraw the advice.
  board.onStillSolvable.Connect(manager, [advise, &board] { advise(false, board.IsOutOfMoves()); });
  board.OnPlayedReachedPathEnd.Connect(manager, [advise, &board] {
    // With moves left, nothing is called, so that advice already on show is not withdrawn at the
    // end of a path.
    if (board.IsOutOfMoves()) advise(false, true);
  });
  // Advice belongs to one board; without these two, the text of a stuck level would stay over the
  // next.
  board.onLevelCreated.Connect(manager, withdraw);
  manager.onLevelOpening.Connect(manager, withdraw);
}

void WireWall(ZeduzeDuraruManager& manager, GalleryMenuUI& menu) {
  // Reads the level and its painted state at the moment of the call, so the delayed use below gets
  // current values.
  const auto photograph = [&manager] {
    manager.Wall().OnProgressionMenuOpened(manager.CurrentLevelIndex(), manager.IsPainted());
  };
  menu.OnOpenStart.Connect(manager, photograph);
  // A level that is painted behind the open wall appears on it when its last stroke has dried.
  manager.Puzzle().onLevelPainted.Connect(manager, [&manager, &menu, photograph] {
    // The menu is checked after the delay, not before it: the player may have opened or closed the
    // wall while the colours faded in.
    CallAfter(manager, manager.Puzzle().View().Cells().ColorFadeInDuration, [&menu, photograph] {
      if (menu.IsOpen()) photograph();
    });
  });
  menu.OnOpenEnd.Connect(manager, &ZeduzeDuraruManager::OnMenuOpenEnd);
  manager.onGameCompleted.Connect(menu, [&menu] { menu.ShowMenu(); });
  // After the ending the room is empty; whoever comes back to it finds the last painting.
  menu.OnCloseStart.Connect(manager, [&manager] {
    // In any other state, closing the wall leaves the level as it is.
    if (manager.State() != LevelState::Completed) return;
    manager.GoToLevel(manager.CurrentLevelIndex(), true);
  });
}

void WireSounds(ZeduzeDuraruManager& manager) {
  ZeduzeDuraruPainting& board = manager.Puzzle();
  // Builds the event's name once, and gives a handler that keeps its own copy of it.
  const auto play = [](const char* name) {
    return [event = SoundEvent(name)] { PlayOneShot(event); };
  };
  manager.tweenInSfx = SoundEvent("SlideIn");
  manager.tweenOutSfx = SoundEvent("SlideOut");
  board.onLevelCreated.Connect(board, play("Paint"));
  board.View().entrancePressed.Connect(board, play("Send"));
  board.onMiss.Connect(board, play("Miss"));
  board.onUndone.Connect(board, play("Undo"));
  board.onTargetFilled.Connect(board, [&board, solved = play("Solved")] {
    // The signal comes for each filled target, so the sound has to wait for the one that solves
    // the puzzle. Levels with story texts go without it.
    if (board.CheckIfPuzzleSolved() && board.LevelSetupData().storyTexts.empty()) solved();
  });
  board.onCubePassed.Connect(board, [](TileState obstacle) {
    // The flag's own name picks the sound: Tunnel plays the event that ends in "Tunnel". Renaming
    // a TileState flag therefore changes which event is asked for.
    if (obstacle != TileState::None) PlayOneShot(SoundEvent(EnumName(obstacle)));
  });
}

void AddLessons(ZeduzeDuraruManager& manager, GalleryMenuUI& menu, VirtualCamera& shot) {
  // The lessons sit on the manager's object, and follow its signals for an opening level and for
  // the start of play.
  auto& lessons = manager.Object().Add<Lessons>(TutorialScripting::OfScene(), menu, shot);
  manager.onLevelGameplayStart.Connect(lessons, &Lessons::OnLevelGameplayStart);
  manager.onLevelOpening.Connect(lessons, &Lessons::OnLevelOpening);
}

}  // namespace
}  // namespace ZeduzeDuraru

void BuildBoogieWoogieScene() {
  using namespace ZeduzeDuraru;
  AddGameManager();
  Camera& camera = CreateMainCamera();
  camera.Object().Add<CameraBrain>().defaultBlend.seconds = 0.8f;
  auto& weather = camera.Object().Add<RoomWeather>(AddRoom(camera));
  const Shots shots{AddShot("PlayCam", 100), AddShot("StoryCam", 99), AddShot("LessonCam", 102)};
  // With 102, this shot would outrank the play shot's 100 as soon as it was enabled, so it starts
  // switched off.
  shots.lesson.SetEnabled(false);
  GalleryMenuUI& menu = AddGalleryUi(AddUiRoot());
  CreateObject("Commands").Add<CommandDataDrivenExecuter>();

  ZeduzeDuraruPainting& board = AddBoard(shots.story);
  // The weather follows the record of the level that was just created, so rain and night change
  // together with the board.
  board.onLevelCreated.Connect(weather, [&weather](const BwDetails& level) {
    weather.Show(level.isRaining, level.isNight);
  });
  const Hud hud = AddHud(board, weather.inkColor, shots);

  SceneObject& gallery = CreateObject("ZeduzeDuraruManager");
  // The wall is made from the board, and the manager takes both along with the HUD's root, so
  // these have to exist by now.
  auto& manager = gallery.Add<ZeduzeDuraruManager>(board, AddWall(board), hud.root);
  gallery.Add<BWDebugKeys>(manager);
  gallery.Add<BWDebugOverlay>(manager);
  gallery.Add<CrossingLevelDataInGameEditor>(manager);

  // From here on the parts are joined. The board, the HUD, the menu and the manager all exist, as
  // the handlers keep references to them.
  AddCommands(manager, weather);
  WireLevelFlow(manager, hud);
  WireOverlays(manager, hud.overlays);
  WireAdvice(manager, hud.restartPrompt);
  WireWall(manager, menu);
  WireSounds(manager);
  AddLessons(manager, menu, shots.lesson);
}

}  // namespace vlmr
