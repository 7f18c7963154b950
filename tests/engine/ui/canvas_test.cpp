/*
 * Checks that what the pointer hits agrees with what is drawn, across canvas modes, screen sizes,
 * sorting, masks and groups. Tests build images under a canvas, then ask NameAt for the object
 * under a point and Shown for the colour of a pixel. Both use screen pixels, with y pointing up.
 * The white background of the camera stands for "nothing drawn here".
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

constexpr Vec2 kMiddle{640, 360};

class CanvasTest : public testing::Test {
 protected:
  // Runs a frame before asking, so that changes made just before the call count. An empty name
  // means that nothing was hit.
  std::string NameAt(Vec2 point) {
    game.RunFrames();
    const SceneObject* object = game.ObjectAt(point);
    return object ? object->Name() : "";
  }
  static std::string Shown(Vec2i pixel) {
    return Service<Graphics>().Screenshot().At(pixel.x, pixel.y).ToColor().WithAlpha(1).ToHex();
  }

  // The order of these members matters: the camera and the canvas are created after the driver,
  // and the root is taken from the finished canvas.
  GameDriver game;
  Camera& camera = CreateMainCamera(5, kWhite);
  Canvas& canvas = AddCanvas("Canvas");
  SceneObject& root = canvas.Object();
};

TEST_F(CanvasTest, TheReferenceAreaFitsEveryScreenInEveryMode) {
  const SceneObject& corner =
      AddImage(root, "Corner", Anchored(anchor::kTopRight, {0, 0}, {100, 50}), palette::kRed)
          .Object();
  canvas.SetWorldCamera(&camera);
  camera.Object().SetLocalPosition({3, 4, -10});
  camera.Object().SetLocalEuler({10, 0, 30});
  // The scale is the smaller of width / 1280 and height / 720. For 1024 by 768 that is 0.8 rather
  // than 1.07, so the whole reference area stays on screen.
  const std::pair<Vec2i, float> screens[] = {
      {{1280, 720}, 1}, {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}, {{640, 1136}, 0.5f}};
  for (const auto& [size, scale] : screens) {
    game.Resize(size);
    // View 0 is an overlay, 1 an orthographic camera and 2 a perspective one. The camera was moved
    // and tilted above, so the last two pass only if the canvas follows it.
    for (const int view : {0, 1, 2}) {
      canvas.SetMode(view == 0 ? CanvasMode::Overlay : CanvasMode::Camera);
      camera.lens.orthographic = view != 2;
      EXPECT_EQ(NameAt(Vec2(size) - 2.0f), "Corner");
      // On a screen of 1024 by 768 the image is 80 by 40 pixels, which puts this corner at (944,
      // 728). In the image's own space it is (-100, -50), as the origin lies at its top right
      // corner.
      const Vec2 lowerLeft = Vec2(size) - Vec2(100, 50) * scale;
      EXPECT_LT(Distance(LocalToScreen(corner, {-100, -50}), lowerLeft), 0.05f);
      EXPECT_LT(Distance(*ScreenToLocal(corner, lowerLeft), Vec2(-100, -50)), 0.05f);
      EXPECT_EQ(Shown(size - 2), palette::kRed.ToHex());
    }
  }
}

TEST_F(CanvasTest, ThePointerHitsWhatIsDrawnInFront) {
  const auto expectInFront = [&](const Image& image) {
    EXPECT_EQ(NameAt(kMiddle), image.Object().Name());
    EXPECT_EQ(Shown(kMiddle), image.GetColor().ToHex()) << image.Object().Name();
  };
  Canvas& inner = AddCanvas("Inner", 0, CanvasMode::Overlay, &root);
  const Image& nested = AddImage(inner.Object(), "Nested", Stretched(), palette::kYellow);
  // A nested canvas without its own sorting keeps its place among its siblings, so the image added
  // after it covers it.
  const Image& later = AddImage(root, "Later", Stretched(), palette::kRed);
  expectInFront(later);

  const Image& second = AddImage(AddCanvas("Next").Object(), "Second", Stretched(), palette::kBlue);
  // Switching a canvas off and on must not move it in front of one that was added later.
  canvas.SetEnabled(false);
  canvas.SetEnabled(true);
  expectInFront(second);

  inner.overrideSorting = true;
  inner.sortingOrder = 1;
  expectInFront(nested);
  // Its own sorting does not free the inner canvas from its parent: it vanishes along with the
  // outer one.
  canvas.SetEnabled(false);
  expectInFront(second);
}

TEST_F(CanvasTest, MasksGroupsAndSwitchesLetThePointerThrough) {
  AddImage(root, "Back", Stretched(), palette::kBlue);
  SceneObject& window = AddRect(root, "Window", Centered({100, 100})).Object();
  Image& front = AddImage(window, "Front", Centered({400, 400}), palette::kRed);
  // 60 from the middle is outside the window, which reaches 50, but inside the front image, which
  // reaches 200. Only the mask decides whether the image counts there.
  const Vec2 outside = kMiddle + Vec2(60, 0);
  EXPECT_EQ(NameAt(outside), "Front");
  window.Add<Mask>();
  EXPECT_EQ(NameAt(outside), "Back");
  EXPECT_EQ(Shown(outside), palette::kBlue.ToHex());

  // An alpha of zero hides the image but does not stop it from catching the pointer;
  // blocksRaycasts and raycastTarget do that.
  auto& group = window.Add<CanvasGroup>(0.0f);
  EXPECT_EQ(NameAt(kMiddle), "Front");
  EXPECT_EQ(Shown(kMiddle), palette::kBlue.ToHex());
  group.blocksRaycasts = false;
  EXPECT_EQ(NameAt(kMiddle), "Back");
  group.blocksRaycasts = true;
  front.raycastTarget = false;
  EXPECT_EQ(NameAt(kMiddle), "Back");
  front.raycastTarget = true;
  window.SetLocalScale({0, 1, 1});
  EXPECT_EQ(NameAt(kMiddle), "Back");
}

TEST_F(CanvasTest, AWorldCanvasIsHitThroughTheMainCamera) {
  SceneObject& sign = AddCanvas("Sign", 0, CanvasMode::World).Object();
  sign.SetLocalScale(Vec3(0.01f));
  sign.SetLocalEuler({0, 0, 90});
  AddImage(sign, "Plate", Centered({400, 100}), palette::kRed);
  // 720 pixels show 10 world units, so one unit is 72 pixels. The plate is 4 by 1 units and stands
  // upright after the turn: it reaches 144 pixels up but only 36 sideways.
  EXPECT_EQ(NameAt(kMiddle + Vec2(0, 140)), "Plate");
  EXPECT_EQ(NameAt(kMiddle + Vec2(40, 0)), "");
  // A camera that does not draw the layer must not let the pointer hit it either.
  camera.layers = ~MaskOf(kUiLayer);
  EXPECT_EQ(NameAt(kMiddle), "");
}

TEST_F(CanvasTest, AFilledImageGrowsFromItsOrigin) {
  Image& bar = AddImage(root, "Bar", Centered({200, 200}), kBlack);
  bar.mode = ImageMode::Filled;
  bar.SetFillAmount(0.25f);
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const int origin : {0, 1}) {
      bar.fillAxis = axis;
      bar.fillOrigin = origin;
      Vec2 outwards{0, 0};
      outwards[axis] = origin == 1 ? 1 : -1;
      // A quarter of 200 is 50, so the fill covers 50 to 100 from the middle on the side of its
      // origin. 55 lies within it and 45 just outside.
      EXPECT_EQ(Shown(kMiddle + outwards * 55.0f), kBlack.ToHex());
      EXPECT_EQ(Shown(kMiddle + outwards * 45.0f), kWhite.ToHex());
    }
  }
}

TEST_F(CanvasTest, AnImageTilesItsSpriteAndTakesAMaterialOfItsOwn) {
  Bitmap stripes({40, 40}, kBlack);
  // Paints the left 20 columns of all 40 rows red and leaves the right half black.
  for (int i = 0; i < 20 * 40; ++i) stripes.Set(i % 20, i / 20, Color{1, 0, 0});
  Image& image = AddImage(root, "Tiles", Centered({200, 200}), Sprite::FromBitmap(stripes));
  image.mode = ImageMode::Tiled;
  image.unitsPerPixel = 1;
  // At one unit per pixel a tile is 40 wide. The image starts at -100, so its third tile starts 80
  // further on, and 10 more lands in the red half; another 20 reaches the black half.
  const Vec2 inThirdTile = kMiddle + Vec2(-100 + 2 * 40 + 10, 10);
  EXPECT_EQ(Shown(inThirdTile), "#FF0000FF");
  EXPECT_EQ(Shown(inThirdTile + Vec2(20, 0)), kBlack.ToHex());

  image.SetMaterial(Material::Create("greyscale"));
  const Color grey = Color::Parse(Shown(inThirdTile)).value();
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_GT(grey.r, 0);
}

}  // namespace
}  // namespace vlmr
