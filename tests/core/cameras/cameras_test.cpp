/*
 * Runs camera and canvas components in a simulated game and reads back lens sizes, viewports,
 * positions and scales. The fixture holds the driver and one main camera with a half-height of 5.
 * Tests add components, change the window through SizeOn or the driver, and let frames pass before
 * they check. The two windows have aspects of 2 and 0.5, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include "core/cameras/camera_extensions.h"
#include "core/cameras/camera_fitters.h"
#include "core/cameras/camera_follow_basic.h"
#include "core/cameras/screen_scalers.h"
#include "core/cameras/set_canvas_cam_on_start.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

constexpr Vec2i kWide{800, 400}, kTall{400, 800};

struct CameraKit : testing::Test {
  float SizeOn(Vec2i screen) {
    game.Resize(screen);
    game.RunFrames(2);
    return camera.lens.orthographicSize;
  }

  GameDriver game{{.size = kWide}};
  // Members are initialized in order, so the driver must stand above the camera that is created in
  // its world.
  Camera& camera = CreateMainCamera(5);
};

TEST_F(CameraKit, ForceScreenWidthActsOnlyWhenTheShapeChanges) {
  auto& fitter = camera.Object().Add<ForceScreenWidth>(12);
  // Width 12 at an aspect of 2 gives a height of 6, and orthographicSize is half of that.
  EXPECT_EQ(SizeOn(kWide), 3);
  camera.lens.orthographicSize = 1;
  // Without a change of shape, a size set by hand stays.
  EXPECT_EQ(SizeOn(kWide), 1);
  // Width 12 needs a height of 24 in the tall window, so 12 wins there. In the wide one it needs
  // just 6, so the least height of 10 decides and gives 5.
  fitter.minHeight = 10;
  EXPECT_EQ(SizeOn(kTall), 12);
  EXPECT_EQ(SizeOn(kWide), 5);
}

TEST_F(CameraKit, TheLeastRectangleStaysInView) {
  camera.Object().Add<ForceMinScreenWidthAndHeight>();
  EXPECT_EQ(SizeOn(kWide), 6);
  EXPECT_EQ(SizeOn(kTall), 12);
  EXPECT_EQ(CameraExtensions::WidthWorldSpace(camera), 12);
  // The tall window shows 12 units on 400 pixels, so 100 pixels are 3 units.
  EXPECT_NEAR(CameraExtensions::ScreenToWorldLength(camera, 100), 3, 1e-4);
}

TEST_F(CameraKit, ForceAspectRatioLeavesBandsAlsoAfterAResize) {
  camera.Object().Add<ForceAspectRatio>(1);
  SizeOn(kWide);
  // A square in 800 by 400 is 400 pixels wide, half the window, which leaves a quarter on either
  // side.
  EXPECT_EQ(camera.viewport, (Rect{0.25f, 0, 0.5f, 1}));
  SizeOn(kTall);
  EXPECT_EQ(camera.viewport, (Rect{0, 0.25f, 1, 0.5f}));
}

TEST_F(CameraKit, BackdropsCoverTheViewOfTheirCamera) {
  auto& shared = Asset<CameraRef>("Main");
  SceneObject& wall = CreateObject("Wall");
  wall.SetLocalScale({3, 1, 1});
  auto& scaler = wall.Add<ScaleToScreen>();
  scaler.camRef = shared;
  auto& sky = CreateObject("Sky").Add<SpriteRenderer>();
  sky.Object().Add<ScaleToScreenSprite>().mainCam = camera;
  sky.Object().Add<SetPosInScreenUnits>(Vec2i(2, -1));
  game.RunFrames();
  EXPECT_EQ(sky.Size(), Vec2(20, 10));
  EXPECT_EQ(sky.Object().Position(), Vec3(40, -10, 0));
  // The shared reference has no camera yet, so the wall keeps its scale.
  EXPECT_EQ(wall.LocalScale(), Vec3(3, 1, 1));

  camera.Object().Add<SetCameraRefOnEnable>(shared);
  SizeOn(kTall);
  EXPECT_EQ(wall.LocalScale(), Vec3(5, 10, 1));
  scaler.preserveAspect = true;
  game.RunFrames();
  // The wall keeps its 3:1 shape and must still cover a view of 5 by 10, so the height decides and
  // the width becomes 30.
  EXPECT_EQ(wall.LocalScale(), Vec3(30, 10, 1));
}

TEST_F(CameraKit, AFollowerClosesInAndLooksAtItsTarget) {
  SceneObject& target = CreateObject("Target");
  target.SetPosition({8, 8, 0});
  auto& follower = camera.Object().Add<CameraFollowBasic>(&target);
  follower.offset = {0, 0, -10};
  follower.lookAtTarget = true;
  game.RunFrames();
  // One frame covers an eighth of the way from 0 to 8.
  EXPECT_EQ(camera.Object().Position(), Vec3(1, 1, -10));
  EXPECT_LT(Distance(Vec2(camera.WorldToViewport(target.Position())), Vec2(0.5f)), 1e-4f);
  // A factor above 1 lands on the goal and does not overshoot it.
  follower.smoothSpeed = 2;
  game.RunFrames();
  EXPECT_EQ(camera.Object().Position(), Vec3(8, 8, -10));
}

TEST_F(CameraKit, ACanvasFallsBackToThePlayFieldCamera) {
  auto& playField = CreateObject("PlayField").Add<Camera>();
  playField.Object().SetTag(std::string(kPlayFieldCamTag));
  Canvas& canvas = AddCanvas("Hud", 0, CanvasMode::Camera);
  canvas.Object().Add<SetCanvasCamOnStart>(CamType::SolutionCam, 3);
  game.RunFrames();
  // With no solution camera in the scene, the tagged camera is taken, not the main one.
  EXPECT_EQ(canvas.WorldCamera(), &playField);
  EXPECT_EQ(canvas.PlaneDistance(), 3);
}

}  // namespace
}  // namespace vlmr
