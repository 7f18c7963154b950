/*
 * Hangs the counters and buttons on one canvas and sizes three camera shots to match it. AddHud
 * creates the objects and gathers handles to them in a Parts, which Arrange turns into positions.
 * Arrange runs once at the end of building, then again whenever the display is resized or a level
 * is created. The counters don't go through Arrange for their words: they listen to the board's
 * variables and rewrite themselves when those change.
 */
#include "galleries/boogie_woogie/scene/hud_builder.h"

#include <fmt/core.h>

#include "engine/animation/sequence_player.h"
#include "engine/localisation/localized_text.h"
#include "engine/platform/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/open_close_animation.h"
#include "shell/look/widgets.h"
#include "shell/menus/tap_prompts.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr int kHudOrder = 10;
// Ties canvas units to world units, so that the HUD and the painting scale together. A canvas 720
// units high gives a camera half height of 360 / 102, about 3.53.
constexpr float kUnitsPerWorldUnit = 102;
constexpr float kButtonPitch = 80;
constexpr Vec2 kCounterSize{150, 110};
constexpr float kPaintingRise = 20;  // Above the middle of the screen, clear of the floor.

struct Parts {
  Handle<Canvas> canvas;
  Handle<VirtualCamera> playCam, storyCam, lessonCam;
  std::vector<Handle<SceneObject>> buttons;
  Handle<SceneObject> targets, moves, nextLevel;
};

// The painting stays where it is and the camera sinks by `rise`, which makes the painting appear
// that much higher on the screen.
void Frame(VirtualCamera& shot, float halfHeight, float rise) {
  shot.lens.orthographicSize = halfHeight;
  shot.Object().SetPosition({0, -rise, -10});
}

// A story and a lesson stand back to make room for words under the painting. An upright window has
// room for the guide as it is.
void FrameShots(const Parts& parts, float screenHeight, bool upright) {
  const float halfHeight = screenHeight / 2 / kUnitsPerWorldUnit;
  const float rise = kPaintingRise / kUnitsPerWorldUnit;
  Frame(*parts.playCam, halfHeight, rise);
  Frame(*parts.storyCam, halfHeight * (upright ? 1.04f : 1.12f), 0.75f);
  Frame(*parts.lessonCam, halfHeight * (upright ? 1 : 1.13f), upright ? rise : 0.9f);
}

// Works everything out afresh from the display's aspect and the moves counter's active flag, so it
// can be run again at any time.
void Arrange(const Parts& parts) {
  const float aspect = Service<Display>().Aspect();
  const bool upright = aspect < 1.1f;
  const Vec2 least = upright ? Vec2(680, 1000) : Vec2(960, 720);
  // The least area always fits, and one side grows to match the window. At 16:9 the least 960 by
  // 720 becomes 1280 by 720; at 1:2 the least 680 by 1000 becomes 680 by 1360.
  const Vec2 size{std::max(least.x, least.y * aspect), std::max(least.y, least.x / aspect)};
  parts.canvas->SetReferenceSize(least);
  FrameShots(parts, size.y, upright);

  const auto put = [&](SceneObject& part, Vec2 beside, Vec2 aboveOrBelow) {
    RectOf(part).SetAnchoredPosition((upright ? aboveOrBelow : beside) + Vec2(0, kPaintingRise));
  };
  // Keeps the columns 88 units inside the edge, but no further out than 450. A width of 960 gives
  // 392, while 1280 would give 552 and is held to 450.
  const float side = std::min(450.0f, size.x / 2 - 88);
  for (std::size_t i = 0; i < parts.buttons.size(); ++i) {
    // Index 1 sits at zero, so four buttons fall at -80, 0, 80 and 160. Beside the painting the
    // sign is turned, which puts the first at the top; below it the steps are widened to 96.
    const float along = (static_cast<float>(i) - 1) * kButtonPitch;
    put(*parts.buttons[i], {side, -along}, {along * 1.2f, -385});
  }
  // Without a move limit the targets counter takes the middle, so the moves counter must be
  // switched on or off before Arrange is called.
  const bool alone = !parts.moves->IsActiveSelf();
  put(*parts.moves, {-side, 70}, {-95, 385});
  put(*parts.targets, {-side, alone ? 0 : -70}, {alone ? 0 : 95, 385});
  put(*parts.nextLevel, {side - 50, 40}, {0, -400});
}

// References to parts that live in the scene, so a copy held by a listener still writes to the
// same counter.
struct Counter {
  SceneObject& object;
  Text& number;
  LocalizedText& caption;
};

Counter AddCounter(SceneObject& parent, std::string name, float numberSize,
                   ColorVariable& inkColor) {
  SceneObject& object = AddRect(parent, std::move(name), Centered(kCounterSize)).Object();
  // The number's height above the middle grows with its size: 84 gives 21.4 units and 46 gives
  // 8.1.
  Text& number =
      AddText(object, "Number", "", {.font = Font::Title, .size = numberSize, .wrap = false},
              Centered({kCounterSize.x, 76}, {0, numberSize * 0.35f - 8}));
  Text& caption = AddText(object, "Caption", "", Aligned(kLabelStyle, TextAlign::Top),
                          Centered({kCounterSize.x, 58}, {0, -48}));
  for (Text* text : {&number, &caption}) {
    inkColor.Follow(*text, [text](Color color) { text->SetColor(color); });
  }
  return {object, number, caption.Object().Add<LocalizedText>()};
}

// Languages differ on whether nought is singular.
const char* MovesLeftTerm(int left) {
  if (left == 0) return "BoogieWoogie/NoMoveLeft";
  return left == 1 ? "BoogieWoogie/MoveLeft" : "BoogieWoogie/MovesLeft";
}

void AddCounters(SceneObject& parent, ZeduzeDuraruPainting& board, ColorVariable& inkColor,
                 Parts& parts) {
  const Counter moves = AddCounter(parent, "MovesLeft", 84, inkColor);
  const Counter targets = AddCounter(parent, "TargetsFilled", 46, inkColor);
  parts.moves = moves.object;
  parts.targets = targets.object;
  targets.caption.SetTerm("BoogieWoogie/TargetsFilled");

  board.nrOfPlayerMoves.changed.Connect(moves.object, [&board, moves](int made) {
    // The number shows the moves left, while the caption is given the moves made. With a limit of
    // 5 and 4 made, the number is 1, the caption's value is 4 and its term is the singular one.
    const int left = board.maxNrOfMoves - made;
    moves.number.SetText(std::to_string(left));
    moves.caption.SetValues({std::to_string(made)});
    moves.caption.SetTerm(MovesLeftTerm(left));
  });
  board.nrOfTargetsFilled.changed.Connect(targets.object, [&board, targets](int filled) {
    // The total is read from the model at each change, so it is that of the level then on the
    // board.
    targets.number.SetText(fmt::format("{} / {}", filled, board.Model().TargetsData.size()));
  });
}

SceneObject& AddRestartPrompt(Button& restart) {
  // As a child of the button, the prompt moves with it when the HUD is arranged.
  SceneObject& prompt = restart.Object().AddChild("RestartPrompt", {14, -14, 0});
  prompt.SetActive(false);
  prompt.SetLocalScale(Vec3(70));
  AddTappingHand(prompt).playOnAwake = true;
  return prompt;
}

}  // namespace

Hud AddHud(ZeduzeDuraruPainting& board, ColorVariable& inkColor, const Shots& shots) {
  Parts parts{.canvas = AddCanvas("Hud", kHudOrder),
              .playCam = shots.play,
              .storyCam = shots.story,
              .lessonCam = shots.lesson};
  SceneObject& canvas = parts.canvas->Object();
  const auto addButton = [&](const char* name, const char* icon) -> Button& {
    Button& button = AddIconButton(canvas, name, icon, Centered(kIconButtonSize));
    // Arrange places buttons by their index in this list, so the order of the calls below is the
    // order on the screen. Changing the sibling order later doesn't affect it.
    parts.buttons.emplace_back(button.Object());
    return button;
  };
  SceneObject& counters = AddRect(canvas, "Counters").Object();
  AddCounters(counters, board, inkColor, parts);
  Button& undo = addButton("UndoButton", "undo");
  Button& restart = addButton("RestartButton", "reset");
  Button& overlays = addButton("OverlayButton", "directions");
  Button& hint = addButton("HintButton", "hint");
  hint.Face().SetColor(palette::kYellow);
  // Though hidden, the button keeps its slot, and the others don't shift when it appears.
  hint.Object().SetActive(false);
  restart.Object().SetAsLastSibling();  // Its prompt reaches over its neighbours.

  Button& nextLevel =
      AddIconButton(canvas, "NextLevelButton", "next", Centered({92, 92}), palette::kYellow);
  nextLevel.Object().SetActive(false);
  parts.nextLevel = nextLevel.Object();

  auto& root = canvas.Add<BWHUDRoot>();
  root.undoBtn = undo.Object().Add<BWUndoButton>();
  root.restartBtn = restart.Object().Add<BWRestartButton>();
  root.toggleOverlayBtn = overlays.Object().Add<BWToggleOverlayButton>();
  root.hintBtn = hint.Object().Add<BWHintButton>();
  root.movesLeftCounter = counters.Add<BWMovesLeftCounter>();

  // Parts must be complete by now: the listeners below keep their own copies of it, as the local
  // one ends with this function.
  Arrange(parts);
  Service<Display>().resized.Connect(root, [parts] { Arrange(parts); });
  board.onLevelCreated.Connect(root, [parts](const BwDetails& level) {
    // Comes before Arrange, which reads this flag to place the targets counter.
    parts.moves->SetActive(level.ExtraMoves != kNoMoveLimit);
    Arrange(parts);
  });
  return {root, undo, restart, overlays, hint, nextLevel, AddRestartPrompt(restart)};
}

}  // namespace vlmr::ZeduzeDuraru
