/*
 * Builds two hand gestures as looping animation clips, with no code of their own per frame. Both
 * begin with a transparent group that holds a hand, and both take the same fade, so that movement
 * and fade share one cycle of 3.5 seconds. The drawing hand starts by itself, while the swiping
 * one is left to whoever holds the returned player.
 */
#include "galleries/red_tree/view/hint_hands.h"

#include "engine/animation/timeline_tracks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr int kDots = 22;
constexpr float kStart = 0.5f, kEnd = 2.3f, kGone = 3.1f, kAgain = 3.5f;  // Seconds.

// One full sine wave on the way up: a share of 0 gives (0, -190), 0.25 gives (70, -107.5) and 1
// gives (0, 140).
Vec2 WindingLine(float share) { return {70 * std::sin(2 * kPi * share), -190 + 330 * share}; }

// The hand is the child "Hand" of the object answered, which fades as a whole.
SceneObject& AddGesture(SceneObject& parent, const Placement& placement) {
  SceneObject& gesture = AddRect(parent, "Gesture", placement).Object();
  gesture.Add<CanvasGroup>(0).blocksRaycasts = false;
  const Sprite glove = HandSprite("glove");
  Placement fingertip = Centered({84, 108});
  // With the sprite's own pivot, the animated position is that of the pivot point and not of the
  // picture's middle.
  fingertip.pivot = glove.pivot;
  AddImage(gesture, "Hand", fingertip, glove).Object().SetLocalEuler({0, 0, 18});
  return gesture;
}

// The last key at zero makes the clip 3.5 seconds long. Without it the loop would begin again at
// 3.1, with no pause between two gestures.
AnimationClip FadingInAndOut() {
  return AnimationClip().Animate(
      "", animated::Alpha,
      Curve::Smooth({{0, 0}, {kStart, 1}, {kEnd + 0.3f, 1}, {kGone, 0}, {kAgain, 0}}));
}

}  // namespace

void AddDrawingHand(SceneObject& parent) {
  SceneObject& gesture = AddGesture(parent, Centered({0, 0}));
  AnimationClip clip = FadingInAndOut();
  Curve x = Curve::Linear({}), y = x;
  for (int i = 0; i < kDots; ++i) {
    // Dividing by kDots - 1 puts the first dot at kStart and the last, number 21, exactly at kEnd.
    const float share = static_cast<float>(i) / (kDots - 1);
    const float time = Lerp(kStart, kEnd, share);
    const Vec2 point = WindingLine(share);
    x.Keys.push_back({time, point.x});
    y.Keys.push_back({time, point.y});

    const std::string name = "Dot" + std::to_string(i);
    // The low sibling index puts the dot before the hand, which is therefore drawn over it. The
    // clip finds the dot by this name.
    AddImage(gesture, name, Centered({10, 10}, point), palette::kRed).Object().SetSiblingIndex(i);
    clip.Animate(name, animated::Scale, Curve::Smooth({{time - 0.05f, 0}, {time + 0.15f, 1}}));
  }
  clip.Animate("Hand", animated::X, x).Animate("Hand", animated::Y, y);

  auto& player = gesture.Add<SequencePlayer>(WrapMode::Loop);
  player.timeline.AddTrack<AnimationTrack>(gesture).AddAt(0, clip);
  player.playOnAwake = true;
}

SequencePlayer& AddSwipingHand(SceneObject& parent, const Placement& placement) {
  SceneObject& gesture = AddGesture(parent, placement);
  auto& player = gesture.Add<SequencePlayer>(WrapMode::Loop);
  player.timeline.AddTrack<AnimationTrack>(gesture).AddAt(
      0, FadingInAndOut().Animate("Hand", animated::X,
                                  Curve::Smooth({{kStart, 140}, {kEnd - 0.6f, -140}})));
  // A stop in mid-swipe would otherwise leave the hand standing at the alpha it had reached.
  player.stopped.Connect(player, [&gesture] { gesture.Get<CanvasGroup>()->SetAlpha(0); });
  return player;
}

}  // namespace vlmr::RedTree
