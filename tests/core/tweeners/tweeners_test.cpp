/*
 * Plays tweeners on scene and UI objects and checks positions, alphas and scales part-way, along
 * with the events they raise. Watched adds a tweener and makes its start, complete and
 * reverse-complete signals append a word to one string, so the text shows both which signals came
 * and in what order. Time moves on through RunFor alone, which lets a test stop at an exact
 * fraction of a play. Most numbers follow from a linear run between two values.
 */
#include "core/tweeners/non_ui_tweeners.h"
#include "core/tweeners/ui_tweeners.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

class TweenersTest : public AnimationFixture {
 protected:
  template <typename T, typename... Args>
  T& Watched(SceneObject& on, Args... args) {
    // The arguments were taken by value, so moving them on saves a second copy of the records.
    T& tweener = on.Add<T>(std::move(args)...);
    tweener.onPlayStart.Connect(on, [this] { events += "start "; });
    tweener.onPlayComplete.Connect(on, [this] { events += "complete "; });
    tweener.onReversePlayComplete.Connect(on, [this] { events += "back "; });
    return tweener;
  }
  NonUITweenerAdvanced& Advanced(std::vector<TweenerAnimationData> records) {
    return Watched<NonUITweenerAdvanced>(object, std::move(records));
  }
  UITweener& ListUI(SceneObject& on, std::vector<UITweenerAnimationData> records) {
    return Watched<UITweener>(on, std::move(records));
  }

  std::string events;
};

TEST_F(TweenersTest, TheFirstOfTheLongestRecordsDecidesCompletionOnAnotherTarget) {
  // The target starts inactive to show that Play switches it on.
  SceneObject& target = CreateInactiveObject("Target");
  for (const char* name : {"A", "B", "C"}) target.AddChild(name).Add<SpriteRenderer>();
  auto& tweener = Advanced({{.animationType = AnimationTypes::Fade},
                            {.duration = 2, .delay = 0.5f, .from = {2, 0, 0}, .to = {6, 0, 0}},
                            {.animationType = AnimationTypes::Scale, .duration = 2}});
  tweener.objectToAnimate = target;
  tweener.Play();
  EXPECT_TRUE(target.IsActiveSelf());
  // The fade makes one tween for each of the three sprites, and the move and the scale add one
  // each.
  EXPECT_EQ(tweener.Tweens().size(), 5u);
  RunFor(2);
  // After the delay, 1.5 of 2 seconds have run: 2 + 0.75 * (6 - 2) = 5.
  EXPECT_EQ(target.Position().x, 5);
  // The scale, just as long but without delay, is done by now. Completion waits for the move,
  // which comes earlier in the list and ends at 2.5.
  EXPECT_EQ(events, "start ");
  RunFor(0.5f);
  EXPECT_EQ(events, "start complete ");
  EXPECT_EQ(object.Position(), Vec3());
}

TEST_F(TweenersTest, AnInterruptedReversePlayKeepsTheAuthoredValues) {
  auto& tweener = Watched<NonUITweenerSimple>(
      object, TweenerAnimationData{.useFrom = true, .from = {1, 0, 0}, .to = {5, 0, 0}});
  tweener.ReversePlay();
  RunFor(0.25f);
  // A reverse play goes from 5 towards 1, so a quarter of it leaves 4.
  EXPECT_EQ(object.Position().x, 4);
  tweener.Play();
  RunFor(1);
  // Had the reverse play left from and to swapped, this would end at 1.
  EXPECT_EQ(object.Position().x, 5);
  // ReversePlay raises no start of its own; its end is reported after the start of the new play.
  EXPECT_EQ(events, "start back complete ");
}

TEST_F(TweenersTest, WithoutUseFromOnlyGraphicsJumpToTheStartOfAFade) {
  auto& sprite = object.AddChild("Sprite").Add<SpriteRenderer>();
  const MaterialPtr shared = Material::Create();
  sprite.SetMaterial(shared);
  const Image& image = AddImage(object, "Image", Stretched(), kWhite);
  Advanced({{.animationType = AnimationTypes::Fade, .from = Vec3(0.5f)}}).Play();
  RunFor(0.5f);
  // The image jumps to 0.5 and is half-way to zero, while the sprite begins at its present alpha
  // of 1 and so stands at 0.5.
  EXPECT_EQ(image.GetColor().a, 0.25f);
  EXPECT_EQ(sprite.OwnMaterial().GetColor().a, 0.5f);
  // The sprite fades a material of its own, so others that share the original are not affected.
  EXPECT_EQ(shared->GetColor().a, 1);
}

TEST_F(TweenersTest, OnlyCountedLoopsCompleteAndStopIsSilent) {
  Advanced({{.loop = true, .nrOfLoops = 3}}).Play();
  auto& endless = Advanced({{.loop = true}});
  endless.Play();
  Advanced({{.animationType = AnimationTypes::Fade}}).Play();  // There is no renderer.
  // Drops the start words, leaving the string to the completions.
  events.clear();
  RunFor(2.5f);
  EXPECT_EQ(events, "");
  RunFor(5);
  EXPECT_TRUE(endless.Tweens()[0].IsPlaying());
  endless.Stop();
  EXPECT_FALSE(endless.Tweens()[0].IsAlive());
  // This one word is from the three counted loops. The endless tweener, even when stopped, and the
  // fade with nothing to fade add none.
  EXPECT_EQ(events, "complete ");
}

TEST_F(TweenersTest, AnUnknownTypeEndsThePlayAtThatRecord) {
  auto& tweener = Advanced({{.to = {3, 0, 0}}, {.animationType = static_cast<AnimationTypes>(9)}});
  EXPECT_THROW(tweener.Play(), std::out_of_range);
  RunFor(1);
  // The first record was already running when the second threw, and it runs to its end, but no
  // completion is reported.
  EXPECT_EQ(object.Position().x, 3);
  EXPECT_EQ(events, "start ");

  auto& single = object.Add<SingleUITweener>();
  single.animationType = AnimationTypes::LocalMove;
  EXPECT_THROW(single.Play(), std::out_of_range);
}

TEST_F(TweenersTest, TheListUITweenerStartsWhereItIsAndReversesToThere) {
  RectOf(object).SetSize({400, 400});
  RectTransform& rect = AddRect(object, "Panel", Anchored(anchor::kRight, {-20, 0}, {50, 50}));
  auto& tweener =
      ListUI(rect.Object(), {{.animationType = UIAnimationTypes::LocalMove, .to = {-100, 0, 0}},
                             {.animationType = UIAnimationTypes::Fade, .from = Vec3(1)}});
  tweener.Play();
  RunFor(0.5f);
  // Half-way from -20 to -100.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-60, 0));
  // The test adds no CanvasGroup; the fade brings it along.
  EXPECT_EQ(rect.Object().Get<CanvasGroup>()->Alpha(), 0.5f);
  tweener.ReversePlay();
  RunFor(1);
  // The way back starts in mid-play and ends at the place held before Play, and the cut-off play
  // reports no completion.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-20, 0));
  EXPECT_EQ(rect.Object().Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(events, "start back ");
}

TEST_F(TweenersTest, AnAnchorMoveRunsBothAnchorsWhenEnabled) {
  SceneObject& panel = CreateInactiveObject("Panel", &object);
  ListUI(panel, {{.animationType = UIAnimationTypes::AnchorMove,
                  .overrideFrom = true,
                  .anchorMinTo = {0, 0},
                  .anchorMaxTo = {1, 1}}})
      .playOnEnable = true;
  // The panel was created inactive so that playOnEnable could be set before it is first enabled.
  panel.SetActive(true);
  RunFor(0.5f);
  // Both anchors start at 0.5 and are half-way to their own ends, 0 and 1.
  EXPECT_EQ(RectOf(panel).AnchorMin(), Vec2(0.25f));
  EXPECT_EQ(RectOf(panel).AnchorMax(), Vec2(0.75f));
}

TEST_F(TweenersTest, TheSingleUITweenerUsesItsStartOnlyWhenAskedAndReplacesItsPlay) {
  auto& tweener = Watched<SingleUITweener>(object);
  tweener.animationType = AnimationTypes::Scale;
  tweener.to = Vec3(3);
  tweener.Play();
  RunFor(0.5f);
  // Without the flag the scale starts at its present 1, so half-way to 3 is 2.
  EXPECT_EQ(object.LocalScale().x, 2);
  tweener.startPositionOffset = true;
  tweener.Play();
  // With the flag, Play itself sets the start value, before any time has passed.
  EXPECT_EQ(object.LocalScale().x, 0);
  RunFor(1);
  // The first play was replaced in mid-run, so two starts meet a single completion.
  EXPECT_EQ(events, "start start complete ");
}

}  // namespace
}  // namespace vlmr
