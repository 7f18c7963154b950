/*
 * Builds the gallery's objects and wires them together. BuildSuprematismScene reads the settings
 * once a run and hands them to BuildScene, which makes the camera, the room and the easel, then
 * the game, and last what depends on it: the label and rows, the feedback and the wall text. After
 * that the parts meet through the game's signals, so the easel and the game must exist before
 * AddHud and AddFeedback connect them.
 */
#include "galleries/suprematism/scene/suprematism_scene.h"

#include "engine/animation/tweens.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/camera.h"
#include "engine/storage/data_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "galleries/suprematism/play/difficulty_manager_ostrelin.h"
#include "galleries/suprematism/play/gallery_feedback.h"
#include "galleries/suprematism/play/suprematism_manager.h"
#include "galleries/suprematism/view/easel.h"
#include "galleries/suprematism/view/room_layout.h"
#include "shell/audio/sound_players.h"
#include "shell/game/game_manager.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"
#include "shell/menus/ui_root.h"

namespace vlmr::ORMSK {
namespace {

constexpr int kHudOrder = 10;
// Half of the painting's 5 units each way: a painting centred here reaches from 0 to 5 on both
// axes.
constexpr Vec3 kPaintingMiddle{2.5f, 2.5f, 0};
constexpr float kLabelPadding = 20;
constexpr float kTitleFadeSeconds = 0.6f;

// A line of a label, that far below its top.
Placement LabelLine(float top, float height) {
  // The insets are left, right, top and bottom. LabelLine(20, 34) covers 20 to 54, where the
  // artist's line begins; that one ends at 80, above the red rule at 92 to 95, and the rules' text
  // runs from 106 to 290. A line that grows must push down those below it.
  return Docked(Edge::Top, height, {kLabelPadding, kLabelPadding, top, 0});
}

// The museum label beside the canvas, which also tells the rules.
RectTransform& AddLabel(SceneObject& hud, SuprematismManager& game) {
  constexpr TextStyle kTitle{
      .font = Font::Title, .size = 28, .align = TextAlign::Left, .minSize = 18};
  constexpr TextStyle kArtist{.size = 17, .align = TextAlign::Left, .minSize = 15};
  constexpr TextStyle kBody{.size = 19, .align = TextAlign::Left, .minSize = 15};
  SceneObject& card = AddCard(hud, "Label", Centered(MemoryGroupRows::kSize));
  Text& title = AddTermText(card, "Title", "Suprematism/Title", kTitle, LabelLine(20, 34));
  AddTermText(card, "Artist", "Suprematism/Artist", kArtist, LabelLine(54, 26));
  AddImage(card, "Rule", LabelLine(92, 3), palette::kRed);
  AddTermText(card, "Rules", "Suprematism/Rules", kBody, LabelLine(106, 184));
  // Runs at each new level, long after this function has returned. The captures therefore refer to
  // the title and the game themselves and not to locals.
  game.levelCreated.Connect(title, [&title, &game] {
    // Level index 0 is shown as 1. The levels have no end, and at the largest int a plain + 1
    // would be undefined behaviour, so the sum wraps.
    const int number = WrappingAdd(game.CurrentLevelIndex(), 1);
    title.Object().Get<LocalizedText>()->SetValues({std::to_string(number)});
    // A level created within 0.6 seconds of the last would otherwise leave two fades setting the
    // same alpha.
    KillTweens(title);
    TweenAlpha(title, 1, kTitleFadeSeconds).From(0);
  });
  return RectOf(card);
}

void AddHud(SuprematismManager& game, Camera& camera, Easel& easel) {
  Canvas& canvas = AddCanvas("Hud", kHudOrder);
  SceneObject& hud = canvas.Object();
  RectTransform& label = AddLabel(hud, game);
  // RoomLayout is given this outer rect, while MemoryGroupRows sits on the one inside it.
  RectTransform& rows = AddRect(hud, "MemoryGroupUI", Centered(MemoryGroupRows::kSize));
  game.MemoryGroupUI = AddRect(rows.Object(), "Rows").Object().Add<MemoryGroupRows>();
  hud.Add<RoomLayout>(camera, easel, canvas, label, rows);

  // Its numbers bear on nothing that a player does.
  if (!Engine::Current().IsDevelopment()) return;
  // Outside development this is not reached, so whatever uses PuzzleClicksText must cope with its
  // not being set here. Anything that every run needs belongs above the return.
  game.PuzzleClicksText =
      AddText(hud, "ClicksText", "", kLabelStyle, Anchored(anchor::kTop, {0, -8}, {200, 32}));
}

void AddFeedback(SuprematismManager& game, Easel& easel) {
  // Painting() is asked when the signal fires, not when it is connected, so the easel sees off and
  // presents the painting of that moment.
  game.levelClearing.Connect(easel, [&] { easel.SeeOff(game.Painting()); });
  game.levelCreated.Connect(easel, [&] { easel.Present(game.Painting()); });

  auto& feedback = game.Object().Add<GalleryFeedback>(game);
  game.levelCreated.Connect(feedback, &GalleryFeedback::OnLevelCreated);
  game.shapePressed.Connect(feedback, &GalleryFeedback::OnShapePressed);
  game.turnStarted.Connect(feedback, &GalleryFeedback::OnTurnStarted);
  game.shapeAccepted.Connect(feedback, &GalleryFeedback::OnShapeAccepted);
  game.attemptFailed.Connect(feedback, &GalleryFeedback::OnAttemptFailed);
  game.groupFound.Connect(feedback, &GalleryFeedback::OnGroupFound);
  game.Object().Add<AmbiencePlayer>("event:/Music/Suprematism");
}

// No painting is kept, and the wall says why.
void AddWallText(GalleryMenuUI& menu) {
  constexpr Vec2 kSize{640, 300};
  constexpr TextStyle kStory{
      .font = Font::Story, .size = 24, .align = TextAlign::Left, .bold = true, .minSize = 16};
  SceneObject& row = menu.GetPaintingContainer();
  // Half the card and the row's left padding, 320 plus the padding: how far the card's middle
  // would stand from the row's left edge without a filler. Both fillers get this figure, so a
  // change of kSize carries over to them by itself.
  const float taken = kSize.x / 2 + row.Get<Row>()->Style().padding.left;
  menu.AddRoomFiller("RoomBefore", taken);
  SceneObject& card = AddCard(row, "AboutOstrelin", Centered(kSize));
  AddTermText(card, "Heading", "Suprematism/WallHeading", Aligned(kHeadingStyle, TextAlign::Left),
              Docked(Edge::Top, 48, {36, 36, 28, 0}));
  // The heading covers 28 to 76 from the top, and the story starts at 84, 8 below it. On the card
  // of 640 by 300 that leaves the story 568 by 188.
  AddTermText(card, "Story", "Suprematism/WallStory", kStory, Stretched({36, 36, 84, 28}));
  menu.AddRoomFiller("RoomAfter", taken);
}

// What the run has read of the settings, the first time the gallery was visited: a slip in them is
// told once a launch.
struct SettingsOfTheRun {
  // Empty until the first visit, which is how BuildSuprematismScene tells whether the file has
  // still to be read.
  std::optional<SuprematismSettings> settings;
};

}  // namespace

void BuildScene(const SuprematismSettings& settings) {
  AddGameManager();
  Camera& camera = CreateMainCamera();
  AddRoom(camera);
  SceneObject& canvas = CreateObject("Easel");
  canvas.SetPosition(kPaintingMiddle);
  auto& easel = canvas.Add<Easel>();

  // The label, the rows and the feedback all take the game by reference, so it is made ahead of
  // them.
  auto& game = CreateObject("SuprematismManager").Add<SuprematismManager>(settings);
  game.Object().Add<DifficultyManagerOstrelin>();
  AddHud(game, camera, easel);
  AddFeedback(game, easel);
  AddWallText(AddGalleryUi(AddUiRoot()));
}

}  // namespace vlmr::ORMSK

void vlmr::BuildSuprematismScene() {
  using ORMSK::SuprematismSettings;
  // A reference into the service, so that what is read below is still there at the next visit; a
  // copy would be lost and the file read again. If loading throws, the optional stays empty and
  // the next visit tries once more.
  std::optional<SuprematismSettings>& read = Service<ORMSK::SettingsOfTheRun>().settings;
  if (!read) read = LoadData<SuprematismSettings>(SuprematismSettings::kFile);
  ORMSK::BuildScene(*read);
}
