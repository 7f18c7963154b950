/*
 * Builds the HUD under the play field and wires it to the manager, after which it runs by itself.
 * AddLevelHud makes one root whose CanvasGroup fades the whole HUD, and hangs the caption, the
 * counter, the buttons and the column of moves below it, each pinned to a wide and a tall
 * position. The heading, the fades and the cheer on a match follow the manager's signals, while
 * LevelGuide polls the manager for the advice and for which buttons respond. The manager gets
 * handles to the HUD root, the indicators, the counter texts and the hint button.
 */
#include "galleries/composition/scene/level_hud.h"

#include "engine/animation/sequence_player.h"
#include "engine/animation/timeline_tracks.h"
#include "engine/animation/tweens.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/open_close_animation.h"
#include "engine/ui/rect_transform.h"
#include "galleries/composition/play/debug_tools.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/scene/room_layout.h"
#include "shell/look/widgets.h"
#include "shell/menus/tap_prompts.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Color kQuietInk = Color::Hex(0x4A4944);

// Keeps the line of advice and the buttons in step with the level.
class LevelGuide final : public Component {
 public:
  // The advice must already carry a LocalizedText, as AddTermText gives it: the handle is taken
  // once here and later used without a check.
  LevelGuide(ZandrelManager& manager, Text& advice, Button& undo, Button& restart, Button& hint)
      : _manager(manager),
        _advice(advice.Object().Get<LocalizedText>()),
        _undo(undo),
        _restart(restart),
        _hint(hint) {}

  // Polling spares moves, undos and resets from having to report to the HUD. Without a puzzle, the
  // advice and the buttons keep their last state.
  void LateUpdate() override {
    Puzzle* puzzle = _manager->CurrentPuzzle();
    if (!puzzle) return;
    // Sets the term only when it differs, so an unchanged state does not set the text anew each
    // time.
    if (const std::string_view term = Advice(*puzzle); term != _advice->Term()) {
      _advice->SetTerm(term);
    }
    _undo->SetInteractable(!IsSolved() && puzzle->CanUndo());
    _restart->SetInteractable(!IsSolved());
    // With 5 moves in the level, the button responds while the index is 0 to 4 and goes dead at 5.
    _hint->SetInteractable(!IsSolved() &&
                           _manager->currentHintIndex < _manager->GetNrOfMovesForCurrentLevel());
  }

 private:
  bool IsSolved() const { return _manager->CurrentPhase() == ZandrelManager::Phase::Solved; }

  // The order of the tests matters. Solved wins over the rest, and the last lines dereference the
  // next move, so the null test must stay ahead of them. The views returned point at string
  // literals and so outlive the call.
  std::string_view Advice(Puzzle& puzzle) const {
    const CompRGBPaintingController& player = puzzle.Player();
    if (IsSolved()) return "TheStyle/Advice/Solved";
    if (!player.NextMove()) return "";
    // Tested before the kind of the next move, so in this mode the advice names neither a line nor
    // a colour, and does not say that the player is stuck.
    if (_manager->LevelSetupData().ChooseYourOwnMoveMode) return "TheStyle/Advice/Choose";
    if (player.PuzzleActions().empty()) return "TheStyle/Advice/Stuck";
    if (const CompRGBLineMove* line = AsLineMove(player.NextMove())) {
      return line->IsDouble() ? "TheStyle/Advice/DoubleLine" : "TheStyle/Advice/Line";
    }
    // A move that is no line is taken to be a colour move, so a third kind of move would need its
    // own branch before this one.
    return AsColorMove(player.NextMove())->Adjecent() ? "TheStyle/Advice/PaintAround"
                                                      : "TheStyle/Advice/Paint";
  }

  Handle<ZandrelManager> _manager;
  Handle<LocalizedText> _advice;
  Handle<Button> _undo, _restart, _hint;
};

void AddMoveCounter(SceneObject& counter, MoveCounter& texts) {
  constexpr TextStyle kNumber{.font = Font::Title, .size = 46, .wrap = false, .lineSpacing = 0.9f};
  // The box is 200 high around 108, so its lower edge lies at 8, just above the bar, whose top is
  // at 2. Aligned to the bottom, the last digit stays there and further digits push the text
  // upwards.
  texts.puzzleClicksText = AddText(counter, "Moves", "", Aligned(kNumber, TextAlign::Bottom),
                                   Centered({80, 200}, {0, 108}));
  AddImage(counter, "Bar", Centered({36, 4}), palette::kInk).raycastTarget = false;
  texts.puzzleParText = AddText(counter, "Par", "", kNumber, Centered({80, 44}, {0, -29}));
  AddText(counter, "ParLabel", "Par", {.size = 17}, Centered({80, 22}, {0, -60}))
      .SetColor(kQuietInk);
}

// A hand that taps the button a few times, after a moment's thought.
void AddRestartPrompt(Button& restart) {
  SceneObject& prompt = restart.Object().AddChild("RestartButtonTutorial");
  prompt.SetTag(kRestartButtonTutorialTag);
  SceneObject& hand = prompt.AddChild("Hand");
  // Starts inactive, so that the ActivationTrack below decides when the hand appears.
  hand.SetActive(false);
  // Cancels the canvas scale: 0.8 * 86 is 68.8 canvas units, which the world canvas divides by 86
  // again, leaving 0.8 in the world.
  hand.SetLocalScale(Vec3(0.8f * kCanvasUnitsPerWorldUnit));
  SequencePlayer& tapping = AddTappingHand(hand);
  tapping.playOnAwake = true;
  // Shows the hand from 0.9 s for two rounds of tapping. If a round took 1.5 s, it would go at 3.9
  // s.
  prompt.Add<SequencePlayer>().timeline.AddTrack<ActivationTrack>(hand).Add(
      {.start = 0.9f, .duration = 2 * static_cast<float>(tapping.Duration())});
}

// The line of advice swells, and the column has nothing left to point at.
void CheerOnMatch(Text& advice, ZandrelManager& manager) {
  // The text owns both connections, because the callbacks hold it by reference and must not
  // outlive it.
  manager.onPaintingsMatch.Connect(advice, [&] {
    advice.SetColor(palette::kBlue);
    TweenScale(advice.Object(), Vec3(1.35f), kFadeSeconds).SetEase(Ease::OutBack);
    manager.moveIndicators->UnhighlightAll(true);
  });
  manager.onLevelBuilt.Connect(advice, [&] {
    // The tween goes first: a swell that is still running would write over the scale set on the
    // next line.
    KillTweens(advice.Object());
    advice.Object().SetLocalScale(Vec3(1));
    advice.SetColor(kQuietInk);
  });
}

// The HUD comes with a level, and goes as that slides out.
void FadeWithLevel(SceneObject& root, ZandrelManager& manager) {
  // Starts at alpha 0, so the HUD stays unseen until the first level is built.
  CanvasGroup& group = root.Add<CanvasGroup>(0);
  const auto fade = [&group](bool shown, float seconds) {
    // Makes a handler that copies its two settings and holds the group by reference. The group
    // also owns the connections below, so the reference lasts as long as they do.
    return [=, &group] {
      // Stops a fade under way, so that two tweens never pull the alpha in opposite directions
      // when a level is left and the next is built soon after.
      KillTweens(group);
      TweenAlpha(group, shown ? 1 : 0, seconds);
      // Switches at the start of the fade, not at its end, so a button that is fading out no
      // longer takes taps.
      group.blocksRaycasts = shown;
    };
  };
  manager.onLevelBuilt.Connect(group, fade(true, kFadeSeconds));
  manager.onPuzzleSolved.Connect(group, fade(false, kFadeSeconds));
  manager.onLevelLeft.Connect(group, fade(false, kFadeSeconds / 2));
}

}  // namespace

Caption AddCaption(SceneObject& canvas, RoomLayout& layout) {
  SceneObject& caption = AddRect(canvas, "Caption", Centered({620, 90})).Object();
  layout.Pin(caption, {0, 3.42f}, {0, 6.25f});
  // The lines take 48 and 40 of the caption's 90 units, so they cannot overlap. The advice does
  // not wrap, but may shrink from 21 to 15 when it is long.
  const Caption texts{AddTermText(caption, "Heading", "", kHeadingStyle, Docked(Edge::Top, 48)),
                      AddTermText(caption, "Advice", "", {.size = 21, .wrap = false, .minSize = 15},
                                  Docked(Edge::Bottom, 40))};
  texts.advice.SetColor(kQuietInk);
  return texts;
}

// One place is 84 units: -0.5, 0.5 and 1.5 put the middle of a button at -42, 42 and 126.
Button& AddToolButton(SceneObject& row, std::string name, std::string_view icon, float place,
                      Color color) {
  return AddIconButton(row, std::move(name), icon, Centered(kIconButtonSize, {84 * place, 0}),
                       color);
}

void AddLevelHud(ZandrelManager& manager, CompositionDebugTools& debug, RoomLayout& layout) {
  SceneObject& root = manager.playField->Object().AddChild("PuzzleHud");
  manager.puzzeHUDRoot = root;
  FadeWithLevel(root, manager);
  manager.moveIndicators = AddMoveIndicators(root, 5.6f);
  layout.Pin(manager.moveIndicators->Object(), {6.3f, 2.2f}, {2.85f, -0.65f});

  SceneObject& canvas = AddWorldCanvas(root, "Controls");
  const Caption caption = AddCaption(canvas, layout);
  auto& heading = *caption.heading.Object().Get<LocalizedText>();
  // Levels count from 0 and the heading from 1, with two digits: level 0 reads "01" and level 11
  // reads "12". The values go in first, so they are in place when the term is set.
  manager.onLevelBuilt.Connect(heading, [&heading](int level) {
    heading.SetValues({fmt::format("{:02}", level + 1)});
    heading.SetTerm("TheStyle/LevelHeading");
  });

  SceneObject& counter = AddRect(canvas, "MoveCounters").Object();
  layout.Pin(counter, {0, 0.03f}, {2.85f, kTallTarget.y});
  AddMoveCounter(counter, manager.moveCounter);

  SceneObject& tools = AddRect(canvas, "Tools").Object();
  layout.Pin(tools, {kWidePlayer.x, -3.12f}, {kTallPlayer.x, -5.98f});
  // Undo and restart lie evenly about the middle of the player's painting. The hint stands outside
  // that pair, so they need not move when it appears.
  Button& undo = AddToolButton(tools, "UndoButton", "undo", -0.5f);
  Button& hint = AddToolButton(tools, "HintButton", "hint", 1.5f, palette::kYellow);
  Button& restart = AddToolButton(tools, "RestartButton", "reset", 0.5f);
  undo.clicked.Connect(manager, &ZandrelManager::RequestUndoMove);
  restart.clicked.Connect(manager, &ZandrelManager::RequestReset);
  hint.clicked.Connect(manager, &ZandrelManager::ShowNextHint);
  hint.Object().Add<OpenCloseAnimation>();
  // Hidden until it is activated through the handle that the manager gets on the next line.
  hint.Object().SetActive(false);
  manager.hintBtn = hint.Object();
  AddRestartPrompt(restart);

  root.Add<LevelGuide>(manager, caption.advice, undo, restart, hint);
  CheerOnMatch(caption.advice, manager);
  debug.turnedInPortrait = {restart.Object(), counter};
}

}  // namespace vlmr::CompositionRedBlueYellow
