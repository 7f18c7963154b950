/*
 * Builds a hand that taps in a loop, from child objects and a clip that moves them by name. A
 * sequence player on the outer object drives two tracks: one switches the hand on, the other plays
 * the clip. Both prompts wrap this, and one hangs a text plate below the hand, so that the two
 * come and go together.
 */
#include "shell/menus/tap_prompts.h"

#include "engine/animation/sequence_player.h"
#include "engine/animation/timeline_tracks.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/draw_group.h"
#include "engine/render/sprite_renderer.h"
#include "shell/audio/sound_players.h"
#include "shell/look/widgets.h"

namespace vlmr {
namespace {

constexpr int kInFront = 1000;
constexpr float kTapSeconds = 1.6f;
constexpr float kTouchTime = 0.6f;
constexpr float kRippleEnd = 1.3f;

// From the given value at rest to the other while the finger is down, and back.
Curve Dip(float resting, float touching) {
  // At rest until 0.2 seconds, down from 0.6 to 0.75, and at rest again from 1.3 to 1.6. The first
  // and last values agree, so the loop has no jump.
  return Curve::Smooth({{0.2f, resting},
                        {kTouchTime, touching},
                        {kTouchTime + 0.15f, touching},
                        {kRippleEnd, resting},
                        {kTapSeconds, resting}});
}

// The names must be those of the hand's children. The finger comes in from (0.12, -0.16) to the
// origin, and the ripple starts at the moment it arrives.
AnimationClip Tap() {
  return AnimationClip()
      .Animate("Finger", animated::X, Dip(0.12f, 0))
      .Animate("Finger", animated::Y, Dip(-0.16f, 0))
      .Animate("Finger", animated::Scale, Dip(0.9f, 0.78f))
      .Animate("Finger", animated::Alpha,
               Curve::Smooth({{0, 0}, {0.2f, 1}, {kRippleEnd + 0.1f, 1}, {kTapSeconds, 0}}))
      .Animate("Ripple", animated::Scale, Curve::Smooth({{kTouchTime, 0.1f, 2}, {kRippleEnd, 1}}))
      .Animate("Ripple", animated::Alpha,
               Curve::Linear({{kTouchTime, 0}, {kTouchTime + 0.05f, 1}, {kRippleEnd, 0}}));
}

void AddInvitation(SceneObject& hand) {
  constexpr Vec2 kPlateSize{2.7f, 0.5f};
  SceneObject& plate = hand.AddChild("Plate", {0, -1.6f, 0});
  plate.Add<SpriteRenderer>(kPlateSize, palette::kInk);
  SceneObject& label = plate.AddChild("Label");
  label
      .Add<Text>("", TextStyle{.size = 0.25f, .bold = true, .wrap = false, .minSize = 0.18f},
                 palette::kCanvas)
      .SetBoxSize(kPlateSize - Vec2(0.2f, 0));
  label.Add<LocalizedText>("Menus/TapToContinue");
}

}  // namespace

SequencePlayer& AddTappingHand(SceneObject& object) {
  SceneObject& hand = object.AddChild("TappingHand");
  // Hidden until the activation track below shows it.
  hand.SetActive(false);
  hand.Add<DrawGroup>().sortingOrder = kInFront;
  hand.AddChild("Ripple")
      .Add<SpriteRenderer>(Sprite::Load("hand/ripple"), palette::kRed)
      .SetSize({0.9f, 0.9f});
  SceneObject& finger = hand.AddChild("Finger");
  finger.Add<SpriteRenderer>(HandSprite("glove"));
  finger.SetLocalEuler({0, 0, 18});

  auto& player = object.Add<SequencePlayer>(WrapMode::Loop);
  // As long as the clip, 1.6 seconds, so that the hand does not vanish before the loop starts
  // again.
  player.timeline.AddTrack<ActivationTrack>(hand).Add({.duration = kTapSeconds});
  player.timeline.AddTrack<AnimationTrack>(hand).AddAt(0, Tap());
  return player;
}

Template<> TapToContinuePrompt() {
  return {"TapToContinue", [](SceneObject& object) -> SceneObject& {
            AddTappingHand(object);
            // Child 0 is the hand just built, which holds as long as the object had no child
            // before.
            AddInvitation(object.Child(0));
            object.Add<TapToContinueSound>();
            return object;
          }};
}

Template<> TapButtonPrompt() {
  return {"TapButtonPrompt",
          [](SceneObject& object) -> SceneObject& { return AddTappingHand(object).Object(); }};
}

}  // namespace vlmr
