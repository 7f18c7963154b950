/*
 * Puts a speech card together and ties its parts to the presenter's signals. The start of a line
 * hides the arrow and sets the speaker talking, the growing text sets off the murmur, and the end
 * of typing shows the arrow and returns the speaker to idle. PointTail finds the tail by its name,
 * so it needs a bubble that already has one.
 */
#include "shell/dialogue/speech_bubble.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas_group.h"
#include "shell/look/widgets.h"

namespace vlmr {
namespace {

constexpr std::string_view kMurmur = "event:/Sound Design/Main & UI/Dialogue";
constexpr std::size_t kLettersPerSyllable = 4;

// A square on its corner, half hidden in the card.
void AddTail(SceneObject& bubble) {
  SceneObject& tail = AddRect(bubble, "Tail", Centered({34, 34})).Object();
  // The stretch is on the parent and the 45 degrees on the child, so the square is turned first
  // and flattened afterwards: its diagonal of about 48 becomes 67 wide and 38 high. Both on one
  // object would give a tilted oblong instead.
  tail.SetLocalScale({1.4f, 0.8f, 1});
  PointTail(bubble, {0, 0.4f}, 0);
  AddImage(tail, "Point", Stretched(), palette::kCanvas).Object().SetLocalEuler({0, 0, 45});
}

void AddNextArrow(SceneObject& bubble, DialogueUI& presenter) {
  SceneObject& tile =
      AddImage(bubble, "Next", Anchored(anchor::kBottomRight, {0, 0}, {44, 44}), palette::kYellow)
          .Object();
  Image& arrow = AddImage(tile, "Arrow", Stretched(9), Icon("next"), palette::kInk);
  TweenLocalX(arrow.Object(), 4, 0.5f)
      .Relative()
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, LoopType::Yoyo);

  CanvasGroup& group = tile.Add<CanvasGroup>(0.0f);
  const auto fadeTo = [&group](float alpha) {
    return [&group, alpha] {
      // Drops a fade that is still waiting or running, so that the latest signal decides whether
      // the arrow shows.
      KillTweens(group);
      TweenAlpha(group, alpha, 0.2f).SetDelay(0.05f);  // A line may end by itself at once.
    };
  };
  presenter.onLineFinishDisplaying.Connect(group, fadeTo(1));
  presenter.onLineStart.Connect(group, fadeTo(0));
  presenter.onLineEnd.Connect(group, fadeTo(0));
}

void GiveVoice(Animator& speaker, DialogueUI& presenter) {
  presenter.onLineStart.Connect(speaker, [&speaker] { speaker.SetTrigger("Talk"); });
  presenter.onLineFinishDisplaying.Connect(speaker, [&speaker] { speaker.SetTrigger("Idle"); });
  presenter.onLineUpdate.Connect(speaker, [](std::string_view revealed) {
    // True at lengths 1, 5, 9 and so on, so a line's first letter already sounds.
    if (revealed.size() % kLettersPerSyllable == 1) PlayOneShot(kMurmur);
  });
}

}  // namespace

SceneObject& AddSpeechBubble(SceneObject& parent, const Placement& placement, DialogueUI& presenter,
                             Animator& speaker) {
  SceneObject& bubble = AddCard(parent, "Bubble", placement);
  AddTail(bubble);
  presenter.lineText = AddTermText(bubble, "Line", "", kStoryStyle, Stretched({32, 48, 16, 16}));
  AddNextArrow(bubble, presenter);
  GiveVoice(speaker, presenter);
  ContinueOnTap(bubble, presenter);
  return bubble;
}

void PointTail(SceneObject& bubble, Vec2 anchor, float degrees) {
  SceneObject& tail = *bubble.Find("Tail");
  // Both anchors are the same point, given as a share of the card's size, so the tail moves
  // without being stretched. {0, 0.4} is on the left edge, 40% of the way up.
  RectOf(tail).SetAnchors(anchor, anchor);
  tail.SetLocalEuler({0, 0, degrees});
}

void ContinueOnTap(SceneObject& object, DialogueUI& presenter) {
  Button& button = object.Add<Button>();
  button.SetLook(kStillLook);
  button.clicked.Connect(presenter, &DialogueUI::MarkLineComplete);
}

}  // namespace vlmr
