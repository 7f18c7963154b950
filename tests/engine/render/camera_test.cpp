/*
 * Checks the conversion between world and screen against a rendered picture, then how CameraBrain
 * moves the real camera between virtual ones. The virtual cameras only propose a position and a
 * lens; the brain applies those of the highest priority while frames run, so a changed priority
 * shows after the next frame. Expected positions depend on the default blend and its timing.
 */
#include "engine/render/virtual_camera.h"
#include "tests/engine/render/stage.h"

namespace vlmr {
namespace {

using CameraTest = Stage;

TEST_F(CameraTest, ScreenPointsAgreeWithThePictureAndConvertBack) {
  const Vec3 spot(70, 65, 0);
  Square(kRed, spot).SetSize({6, 6});
  // An offset viewport and a tilted, rolled camera make an error in any of these steps visible.
  camera.viewport = {0.2f, 0.1f, 0.8f, 0.7f};
  camera.Object().SetLocalEuler({-10, 5, 30});
  for (const bool orthographic : {true, false}) {
    camera.lens.orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreen(spot);
    EXPECT_THAT(game.Screenshot().At(FloorToInt(screen.x), FloorToInt(screen.y)), Shows(kRed));
    EXPECT_LT(Distance(camera.ScreenToWorld(screen), spot), 1e-3f);
    EXPECT_LT(Distance(camera.ScreenToPlane(screen), spot), 1e-3f);
  }
}

class VirtualCameraTest : public Stage {
 protected:
  static VirtualCamera& Shot(float x, int priority) {
    VirtualCamera& shot = Place({x, 0, -10}).Add<VirtualCamera>();
    shot.priority = priority;
    return shot;
  }
  float X() const { return camera.Object().Position().x; }

  CameraBrain& brain = camera.Object().Add<CameraBrain>();
};

TEST_F(VirtualCameraTest, TheHighestPriorityIsCutToOrBlendedTo) {
  VirtualCamera& play = Shot(0, 100);
  VirtualCamera& story = Shot(8, 99);
  story.lens.orthographicSize = 3;
  game.RunFrames();
  EXPECT_EQ(X(), 0);

  story.priority = 101;
  game.RunFor(0.5);
  // Fits a blend of 2 seconds eased by 3t² - 2t³: at 0.5 s, t = 0.25 gives 0.15625, and 8 times
  // that is 1.25.
  EXPECT_NEAR(X(), 1.25f, 0.01f);
  game.RunFor(1.6);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(camera.lens, story.lens);

  brain.defaultBlend.style = BlendStyle::Cut;
  story.Object().Destroy();
  game.RunFrames(2);
  EXPECT_EQ(brain.ActiveCamera(), &play);
  EXPECT_EQ(X(), 0);
}

TEST_F(VirtualCameraTest, AnInterruptedBlendGoesOnFromWhereItStands) {
  Shot(0, 1);
  game.RunFrames();
  // Created after a frame has run, so that the first shot is live and this one is blended to, not
  // cut to.
  VirtualCamera& exit = Shot(8, 2);
  game.RunFor(1);
  exit.priority = 0;
  game.RunFrames();
  // Halfway to 8. The new blend starts from here, and its slow start keeps the first frame within
  // the tolerance.
  EXPECT_NEAR(X(), 4, 0.01f);
  game.RunFor(2);
  EXPECT_EQ(X(), 0);
}

TEST_F(VirtualCameraTest, ThePictureDoesNotJumpBetweenOrthographicAndPerspective) {
  const Vec3 landmark(2, 3, -1);
  Shot(0, 1);
  VirtualCamera& tilted = Shot(1, 0);
  tilted.lens.orthographic = false;
  tilted.Object().SetLocalEuler({-25, 0, 0});
  game.RunFrames();
  for (const int priority : {2, 0}) {
    tilted.priority = priority;
    // The frames must outlast the blend, because the lens is expected to have switched fully at
    // the end.
    for (int frame = 0; frame < 125; ++frame) {
      const Vec2 before = camera.WorldToScreen(landmark);
      game.RunFrames();
      const Vec3 after = camera.WorldToScreen(landmark);
      // Less than a pixel per frame, and the landmark must also stay between the clip planes or it
      // would vanish mid-blend.
      ASSERT_LT(Distance(before, Vec2(after)), 1) << frame;
      ASSERT_EQ(after.z, Clamp(after.z, camera.lens.nearClip, camera.lens.farClip)) << frame;
    }
    EXPECT_EQ(camera.lens.orthographic, priority == 0);
  }
}

TEST_F(VirtualCameraTest, AFollowerStartsOnItsTargetAndThenLags) {
  SceneObject& player = Place({5, 0, 0});
  VirtualCamera& shot = Shot(0, 1);
  shot.follow = player;
  shot.damping = 1;
  game.RunFrames();
  EXPECT_EQ(X(), 5);
  player.SetPosition({15, 0, 0});
  game.RunFor(0.5);
  // Fits damping as the seconds in which 99% of a gap closes: after 0.5 s, 0.01^0.5 = 0.1 of the
  // gap of 10 is left, so 15 - 1 = 14.
  EXPECT_NEAR(X(), 14, 0.01f);
}

}  // namespace
}  // namespace vlmr
