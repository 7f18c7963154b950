/*
 * Shows a new player what to touch: a sign hangs above each painting, and pointing hands mark the
 * next thing to press. AddFirstSteps sets all of it up, and expects the manager's puzzeHUDRoot and
 * paintings to be there already. A click on the target plays a refusal and swings its sign. Each
 * hand asks a function for its target every frame, so it follows the puzzle's state without being
 * told of moves, and a null answer hides it.
 */
#include "engine/animation/sequence_player.h"
#include "engine/animation/timeline_tracks.h"
#include "engine/audio/sound.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "galleries/composition/play/debug_tools.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/scene/level_hud.h"
#include "galleries/composition/scene/room_layout.h"
#include "galleries/composition/view/painting_background.h"
#include "shell/look/widgets.h"
#include "shell/menus/tap_prompts.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// Added to a painting's place on wide and tall windows alike, so a sign keeps the same height
// above it in both.
constexpr Vec2 kAbovePainting{0, 2.62f};

struct SignLook {
  const char* name;
  const char* term;
  Color color;
};

// One sign, with a twin for a display that stands on its side. Its sequence makes it swing.
SequencePlayer& AddSign(SceneObject& canvas, const SignLook& look, CompositionDebugTools& debug) {
  // A bare parent for both cards. The swing turns this object, because writing RotationZ on the
  // portrait card itself would wipe out its 90 degrees.
  SceneObject& sign = AddRect(canvas, look.name, Centered({0, 0})).Object();
  const auto addCard = [&](std::string name) -> SceneObject& {
    SceneObject& card = AddCard(sign, std::move(name), Centered({250, 40}), look.color);
    AddTermText(card, "Label", look.term, {.size = 19, .bold = true, .minSize = 14}, Stretched(6));
    return card;
  };
  // The debug tools are given both sets of cards, the upright and the turned.
  debug.landscapeSigns.emplace_back(addCard("Landscape"));
  debug.portraitSigns.emplace_back(addCard("Portrait"))->SetLocalEuler({0, 0, 90});

  // Seconds and degrees: 5 one way at 0.12, 4 back at 0.32, 2 at 0.55, and level again at 0.8, so
  // that the sign is left hanging straight.
  const Curve swing = Curve::Smooth({{0, 0}, {0.12f, 5}, {0.32f, -4}, {0.55f, 2}, {0.8f, 0}});
  auto& player = sign.Add<SequencePlayer>();
  player.timeline.AddTrack<AnimationTrack>(sign).AddAt(
      0, AnimationClip().Animate("", animated::RotationZ, swing));
  return player;
}

// Touching the target is answered by its sign.
void GuardTarget(CompRGBPaintingView& target, SequencePlayer& sign) {
  // A child of the background, so that the area that takes the click moves with the painting.
  SceneObject& trigger = target.Background().Object().AddChild("DoNotTouch");
  trigger.Add<BoxCollider2D>(Vec2(kCanvasSide));
  trigger.Add<EventTrigger>().On(PointerEventType::Click).Connect(sign, [&sign] {
    PlayOneShot("event:/Sound Design/Main & UI/Button NO");
    // The sound answers even while the sign is hidden; the swing needs a sign that is active.
    if (sign.Object().IsActiveInHierarchy()) sign.Play();
  });
  target.Background().orrisfoldColliderEventTrigger = trigger;
}

// A hand on something that moves with the level. It shows while there is such a thing.
class Finger final : public Component {
 public:
  using Target = std::function<const SceneObject*()>;

  // The hand is a child, not the component's own object: LateUpdate switches it off, and an object
  // that switched itself off would get no further updates to switch it on again.
  Finger(SceneObject& object, Target target)
      : _hand(object.AddChild("Hand")), _target(std::move(target)) {
    AddTappingHand(*_hand).playOnAwake = true;
  }

  void LateUpdate() override {
    const SceneObject* target = _target();
    _hand->SetActive(target != nullptr);
    if (target) _hand->SetPosition(target->Position());
  }

 private:
  Handle<SceneObject> _hand;
  Target _target;
};

SceneObject& AddFinger(ZandrelManager& manager, std::string name, Finger::Target target) {
  SceneObject& object = manager.puzzeHUDRoot->AddChild(std::move(name));
  object.Add<Finger>(object, std::move(target));
  return object;
}

// The button for the solution's first line, until the player has made a move.
const SceneObject* FirstLineButton(const ZandrelManager& manager) {
  // The solution must have at least one line, or at(0) throws. Buttons and actions run in
  // parallel, so the i-th button belongs to the i-th action. Colour actions fail the cast and are
  // passed over. If the first line starts at (2, 0), the button whose line action starts at (2, 0)
  // is returned; where no action starts there, the answer is null and the hand hides.
  Puzzle* puzzle = manager.CurrentPuzzle();
  if (!puzzle || puzzle->Player().MovesMade() > 0) return nullptr;
  const Vec2i start = puzzle->Solution().PaintingModel().lines.at(0).start;
  const auto& buttons = manager.paintings.player->Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto* line =
        dynamic_cast<const CompRGBLineAction*>(puzzle->Player().PuzzleActions().at(i).get());
    if (line && line->lineStartGridPos == start) return buttons[i].Get();
  }
  return nullptr;
}

// The second icon of the column, until the player has picked a move or made one.
const SceneObject* IconToPick(const ZandrelManager& manager) {
  Puzzle* puzzle = manager.CurrentPuzzle();
  if (!puzzle || puzzle->Player().MovesMade() > 0 || puzzle->Player().MoveIndex() != 0) {
    return nullptr;
  }
  // Needs a column of two or more icons, since at(1) throws on a shorter one.
  return &manager.moveIndicators->Icons().at(1)->Object();
}

}  // namespace

void AddFirstSteps(ZandrelManager& manager, CompositionDebugTools& debug, RoomLayout& layout) {
  SceneObject& signs = AddWorldCanvas(*manager.puzzeHUDRoot, "Signs");
  manager.signsRoot = signs;
  SequencePlayer& keepOff =
      AddSign(signs, {"OrrisfoldSign", "TheStyle/Sign/DoNotTouch", palette::kCanvas}, debug);
  SequencePlayer& invitation =
      AddSign(signs, {"VellumereSign", "TheStyle/Sign/PleaseTouch", palette::kYellow}, debug);
  invitation.Object().SetTag(kVellumereSignTutorialTag);
  // The invitation swings at each level's start, whereas the other sign waits for a click on the
  // target.
  manager.onLevelGameplayStart.Connect(invitation, &SequencePlayer::Play);
  layout.Pin(keepOff.Object(), kWideTarget + kAbovePainting, kTallTarget + kAbovePainting);
  layout.Pin(invitation.Object(), kWidePlayer + kAbovePainting, kTallPlayer + kAbovePainting);
  GuardTarget(*manager.paintings.solution, keepOff);

  const auto firstLine = [&manager] { return FirstLineButton(manager); };
  manager.onFingerTapTutorialLevel1 = AddFinger(manager, "FingerLevel1", firstLine);
  manager.onFingerTapTutorialLevel50 =
      AddFinger(manager, "FingerLevel50", [&manager] { return IconToPick(manager); });
  // This hand is not handed to the manager as the other two are, so its target function tests for
  // the level itself.
  AddFinger(manager, "FingerLevel0", [&manager] {
    return manager.CurrentLevelIndex() == 0 ? FirstLineButton(manager) : nullptr;
  });
}

}  // namespace vlmr::CompositionRedBlueYellow
