/*
 * Tests small animation components by adding each to the fixture's object, letting time pass with
 * Step and RunFor, and reading back what they changed. Expected values follow from the rates given
 * in the test. Where a component draws at random, the range is narrowed to one value or the
 * tolerance spans it.
 */
#include "core/animation/camera_animators.h"
#include "core/animation/flip_books.h"
#include "core/animation/material_animators.h"
#include "core/animation/motion.h"
#include "core/animation/video_player_loop_point_reached_hook.h"
#include "engine/animation/animator.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

using AnimationBehavioursTest = AnimationFixture;

TEST_F(AnimationBehavioursTest, AFlipBookChangesOnTimeFromItsListAndRestoresTheSprite) {
  // The differing pixelsPerUnit serves only to tell the three sprites apart.
  const Sprite before{.pixelsPerUnit = 1}, looking{.pixelsPerUnit = 2},
      thinking{.pixelsPerUnit = 3};
  const auto& view = object.Add<SpriteRenderer>(before);
  auto& book = object.Add<ProceduralSpriteAnimation>();
  book.PotentialSprites = {{{looking}}, {{thinking}}, {}};
  // Equal bounds make the random interval exactly one second.
  book.DeltaTimeMinMax = {1, 1};
  Step();
  EXPECT_EQ(view.GetSprite(), before);
  Step();
  book.ListIndex = 1;
  RunFor(1);
  EXPECT_EQ(view.GetSprite(), looking);
  Step();
  // An empty list, an index past the end and a negative one all keep the last sprite showing.
  for (const int nothing : {2, 3, -1}) {
    book.ListIndex = nothing;
    RunFor(2);
    EXPECT_EQ(view.GetSprite(), thinking);
  }
  book.SetEnabled(false);
  EXPECT_EQ(view.GetSprite(), before);
}

TEST_F(AnimationBehavioursTest, AWalkerFacesItsWayAtASpeedFromItsRange) {
  const auto& animator = object.Add<Animator>();
  object.Add<RandomAnimationSpeedAndOffset>(Vec2(2, 3));
  object.Add<AutoMove>(4).MovingRight = false;
  RunFor(1);
  EXPECT_NEAR(animator.GetFloat("Speed"), 2.5f, 0.5f);
  EXPECT_EQ(object.Position(), Vec3(-4, 0, 0));
  EXPECT_NEAR(object.LocalEuler().y, 180, 0.01f);
}

TEST_F(AnimationBehavioursTest, AScrollLoopWrapsToTheRightOfItsStart) {
  object.SetPosition({1, 2, 3});
  object.Add<ScrollLoop>();
  RunFor(5);
  EXPECT_EQ(object.Position(), Vec3(16, 2, 0));
}

TEST_F(AnimationBehavioursTest, MaterialAnimatorsLeaveTheSharedMaterialAlone) {
  const MaterialPtr shared = Material::Create();
  shared->textureOffset = {1, 2};
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.SetMaterial(shared);
  object.Add<HueRotator>(540);
  object.Add<MoveUVLeftRight>(0.5f);
  object.Add<SetRandomShaderFloat>("_Seed", Vec2(2, 3), 10);
  RunFor(1);
  // 540 degrees in one second are one and a half turns, and the value is not wrapped back to 0.5.
  EXPECT_FLOAT_EQ(renderer.OwnMaterial().GetFloat("_Hue"), 1.5f);
  EXPECT_EQ(renderer.OwnMaterial().textureOffset, Vec2(1.5f, 2));
  // A draw from 2 to 3 times 10 lies between 20 and 30.
  EXPECT_NEAR(renderer.OwnMaterial().GetFloat("_Seed"), 25, 5);
  EXPECT_TRUE(shared->Parameters().empty());
}

TEST_F(AnimationBehavioursTest, CameraAnimatorsTurnTheBackgroundAndDriveTheLens) {
  Camera& camera = CreateMainCamera(5, {0, 0, 1, 0.5f});
  camera.Object().Add<CameraBgHueRotator>().RotationSpeed = 240;
  object.Add<LensDistortionAnimatorWrapper>(camera).Intensity = 0.25f;
  RunFor(1);
  // Blue has hue 240, and another 240 degrees make 480, which is 120, green. The half alpha comes
  // out as full.
  EXPECT_EQ(camera.background.ToHex(), "#00FF00FF");
  EXPECT_EQ(camera.post.distortion.intensity, 0.25f);
}

TEST_F(AnimationBehavioursTest, TheVideoHookReportsEveryLoop) {
  int loops = 0;
  object.Add<VideoPlayer>(1);
  object.Add<VideoPlayerLoopPointReachedHook>().onLoopPointReached.Connect(object,
                                                                           [&] { ++loops; });
  // A video of one second ends a loop at 1 and at 2, and the third is still under way.
  RunFor(2.5f);
  EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace vlmr
