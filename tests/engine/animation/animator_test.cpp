/*
 * Samples clips directly and then plays them through an Animator, checking the pose they leave on
 * scene objects. States change by trigger or by running out, and named floats set pace and
 * starting point. Slide makes one-second clips, so X shows how far a state has played.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite_renderer.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

using AnimatorTest = AnimationFixture;

AnimationClip Slide(float from, float to) {
  return AnimationClip().Animate("", animated::X, Curve::Linear({{0, from}, {1, to}}));
}

TEST_F(AnimatorTest, AClipPosesDescendantsByNameAndFlipsSprites) {
  SceneObject& arm = object.AddChild("Body").AddChild("Arm", {7, 0, 0});
  const auto& picture = arm.Add<SpriteRenderer>();
  const std::vector<Sprite> frames{{.pixelsPerUnit = 1}, {.pixelsPerUnit = 2}};
  AnimationClip clip;
  clip.Animate("Arm", animated::Y, Curve::Linear({{0, 0}, {2, 4}}))
      .Animate("Leg", animated::Y, Curve::Constant(1))
      .Flip("Arm", frames, 1);

  // Beyond its end a clip holds the last pose: Y is 4, and X keeps 7 as no curve drives it. The
  // missing Leg is passed over.
  clip.Sample(object, 9);
  EXPECT_EQ(arm.LocalPosition(), Vec3(7, 4, 0));
  EXPECT_EQ(picture.GetSprite(), frames[1]);
  // The time wraps to 0.75, so Y is 1.5. A float this large has no room for the fraction.
  clip.Looping().Sample(object, 1e7 + 0.75);
  EXPECT_EQ(arm.LocalPosition().y, 1.5f);
  EXPECT_EQ(picture.GetSprite(), frames[0]);
}

TEST_F(AnimatorTest, TriggersSwitchStatesAndAOneShotLeadsBack) {
  auto& animator = object.Add<Animator>();
  animator.AddState({.name = "Idle", .clip = Slide(0, 1).Looping()})
      .AddState({.name = "Wave", .clip = Slide(10, 20), .next = "Idle"});
  RunFor(1.25f);
  EXPECT_EQ(object.LocalPosition().x, 0.25f);
  animator.SetTrigger("Wave");
  RunFor(1);
  EXPECT_EQ(object.LocalPosition().x, 20);
  RunFor(0.5f);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(object.LocalPosition().x, 0.5f);

  animator.SetTrigger("Fly");
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(AnimatorTest, FollowsSpeedAndCycleOffsetAndRestsWhileDisabled) {
  auto& animator = object.Add<Animator>().AddState({.name = "Walk", .clip = Slide(0, 1).Looping()});
  animator.SetFloat("Speed", 0.5f);
  animator.SetFloat("CycleOffset", 0.75f);
  RunFor(1);
  // 0.75 + 1 * 0.5 wraps to 0.25. The time spent disabled adds nothing, so another half second
  // gives 0.5.
  EXPECT_EQ(object.LocalPosition().x, 0.25f);
  animator.SetEnabled(false);
  RunFor(0.25f);
  animator.SetEnabled(true);
  RunFor(0.5f);
  EXPECT_EQ(object.LocalPosition().x, 0.5f);
}

}  // namespace
}  // namespace vlmr
