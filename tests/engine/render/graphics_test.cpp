#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/base/folders.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/stage.h"
#include "tests/support/temp_folder.h"

namespace vlmr {
namespace {

using GraphicsTest = Stage;
using testing::ElementsAre;
using testing::HasSubstr;

// A distance field whose outline is the vertical line through its middle.
struct HalfGlyph : Renderer {
  HalfGlyph() {
    Bitmap field({8, 8});
    for (int i = 0; i < 64; ++i) field.Set(i % 8, i / 8, kWhite.WithAlpha((i % 8 + 0.5f) / 8));
    sprite = Sprite::Pack(field);
  }
  Bounds LocalBounds() const override { return {}; }
  void Draw(DrawList& list) override {
    const Quad quad{
        {{{0, 0, 0}, {0, 0}}, {{0, 20, 0}, {0, 1}}, {{20, 20, 0}, {1, 1}}, {{20, 0, 0}, {1, 0}}}};
    list.AddGlyph(sprite, quad, {.spread = 4});
  }

  Sprite sprite;
};

TEST_F(GraphicsTest, PlainColourSpritesAndGlyphsShareOneDrawCall) {
  Square(kRed, {20, 20, 0}).SetMaterial(Material::Create(kWhite));
  Square(kWhite, {50, 20, 0}).SetSprite(Sprite::Pack(Bitmap({3, 5}, kGreen)));
  Square(kWhite, {80, 20, 0}).SetSprite(Sprite::Pack(Bitmap({90, 70}, kBlue)));
  Place({40, 60, 0}).Add<HalfGlyph>().SetColor(kBlack);

  for (const Color color : {kRed, kGreen, kBlue}) EXPECT_EQ(Area(color), 400) << color.ToHex();
  EXPECT_EQ(CountPixels(game.Screenshot(), kBlack, 8), 200);
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(GraphicsTest, WhatIsOutOfViewCostsNoDrawCall) {
  Square(kWhite, {150, 50, 0}).SetSprite(Sprite::FromBitmap(Bitmap({2, 2}, kRed)));
  EXPECT_EQ(Area(kWhite), 10000);
  EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(GraphicsTest, CustomMaterialsBatchUntilTheirParametersDiffer) {
  const MaterialPtr grey = Material::Create("greyscale", kRed);
  Square(kWhite, {20, 50, 0}).SetMaterial(grey);
  SpriteRenderer& other = Square(kWhite);
  other.SetMaterial(grey);
  other.OwnMaterial().SetColor("_BaseColor", kGreen);
  EXPECT_EQ(Area({0.299f, 0.299f, 0.299f}), 400);
  EXPECT_EQ(Area({0.587f, 0.587f, 0.587f}), 400);
  EXPECT_EQ(DrawCalls(), 1);

  other.OwnMaterial().SetFloat("_Radius", 2);
  game.Screenshot();
  EXPECT_EQ(DrawCalls(), 2);
  EXPECT_FALSE(grey->Has("_Radius"));
}

TEST_F(GraphicsTest, MissingArtAndShadersAreReportedOnceAndStillDraw) {
  Square(kWhite, {20, 50, 0}).SetSprite(Sprite::Load("no/art"));
  Sprite::Load("no/art");
  Square(kRed).SetMaterial(Material::Create("no_shader"));
  EXPECT_EQ(Area({1, 0, 1}), 400);
  EXPECT_EQ(Area(kRed), 400);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("no/art"), HasSubstr("no_shader")));
}

// Art is decoded on other threads, after its place in a page is given by the size in its header.
TEST_F(GraphicsTest, ArtFromFilesDrawsAndABrokenPictureKeepsTheSizeItClaims) {
  const TempFolder folder;
  const auto name = [&](const std::string& file) {
    return std::filesystem::relative(folder / file, DataFolder() + "/art").string();
  };
  std::ofstream(folder / "blue.png") << Bitmap({20, 20}, kBlue).EncodePng();
  Bitmap noise({30, 10});
  for (int i = 0; i < 300; ++i) {
    const auto byte = [i](int factor) { return static_cast<std::uint8_t>(i * factor % 251); };
    noise.Set(i % 30, i / 30, Pixel{byte(37), byte(101), byte(13), 255});
  }
  std::ofstream(folder / "broken.png") << noise.EncodePng().substr(0, 100);

  Square(kWhite, {25, 50, 0}).SetSprite(Sprite::Load(name("blue")));
  const Sprite broken = Sprite::Load(name("broken"));
  Square(kWhite, {75, 50, 0}).SetSprite(broken);
  EXPECT_EQ(broken.pixelSize, Vec2(30, 10));
  EXPECT_EQ(Area(kBlue), 400);
  EXPECT_EQ(Area({1, 0, 1}), 400);
  EXPECT_THAT(game.Log().Warnings(), ElementsAre(HasSubstr("broken.png")));
}

TEST_F(GraphicsTest, AnInactiveCameraCapturesInTheShapeAskedFor) {
  Square(kRed.WithAlpha(0.5f));
  camera.Object().SetActive(false);
  camera.background = kClear;
  const Bitmap wide = camera.Capture({200, 50}, Transparency::Keep);
  EXPECT_EQ(CountPixels(wide, kRed.WithAlpha(0.5f)), 100);
  EXPECT_EQ(CountPixels(wide, kClear), 9900);
  EXPECT_TRUE(camera.Capture({8, 8}).IsOpaque());
}

TEST_F(GraphicsTest, ThePostPassBendsAndTurnsHuesAndIsSkippedWhileNeutral) {
  Square(kRed);
  camera.post.hueShift = 120;
  EXPECT_EQ(Area(kGreen), 400);
  EXPECT_EQ(DrawCalls(), 2);

  camera.post = {.distortion = {.intensity = 0.5f}};
  EXPECT_GT(Area(kRed), 600);
  camera.post.distortion = {.scale = 2};
  EXPECT_NEAR(Area(kRed), 1600, 170);

  camera.post = {};
  EXPECT_EQ(Area(kRed), 400);
  EXPECT_EQ(DrawCalls(), 1);
}

// The ink of a picture on white: how far its pixels are from white, summed, in steps of 1 / 255.
int InkOf(const Bitmap& picture) {
  int ink = 0;
  for (const Pixel& pixel : picture.Pixels()) ink += 255 - pixel.r;
  return ink;
}

// Shrunk, a line of a pixel is still seen, about as its share of the pixels that it falls on,
// wherever it lies against them, however far it is shrunk and about whatever place, and bent too
// about places from which the bend leaves it in view.
TEST_F(GraphicsTest, AShrunkPictureKeepsALineOfAPixel) {
  SpriteRenderer& line = Place({50.5f, 50, 0}).Add<SpriteRenderer>(Vec2(1, 40), kBlack);
  for (const Vec2& center : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.7f), Vec2(0, 1), Vec2(0.93f, 0.01f)}) {
    camera.post.distortion.center = center;
    const bool bends = center.x > 0.1f && center.x < 0.9f;
    for (const float bend : bends ? std::vector{0.0f, -1.0f, 1.0f} : std::vector{0.0f}) {
      camera.post.distortion.intensity = bend;
      for (const float zoom : {0.9f, 0.5f, 0.37f, 0.25f, 0.137f, 0.1f, 0.04f}) {
        camera.post.distortion.scale = zoom;
        for (const float x : {50.5f, 53.5f, 57.5f, 61.5f, 70.5f}) {
          line.Object().SetPosition({x, 50, 0});
          const int ink = InkOf(game.Screenshot());
          const std::string where =
              fmt::format("{} at {} about {}, {}, bent {}", zoom, x, center.x, center.y, bend);
          EXPECT_GT(ink, 0) << where;
          if (bend == 0) {
            const float share = 40 * 255 * zoom * zoom;
            EXPECT_NEAR(ink, share, share / 2 + 40) << where;
          }
        }
      }
    }
  }
}

// A picture of 100 does not halve evenly: a line beside its edge, in the columns that a halving
// of odd size leaves over, is still seen within the shrunk picture.
TEST_F(GraphicsTest, AShrunkPictureKeepsALineInTheColumnsThatAnOddSizeLeavesOver) {
  Place({96.5f, 50, 0}).Add<SpriteRenderer>(Vec2(1, 40), kBlack);
  for (const float zoom : {0.2f, 0.1f, 0.04f}) {
    camera.post.distortion.scale = zoom;
    const Bitmap shrunk = game.Screenshot();
    int within = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < FloorToInt(50 + 50 * zoom); ++x) within += 255 - shrunk.At(x, y).r;
    }
    EXPECT_GT(within, 0) << zoom;
  }
}

TEST_F(GraphicsTest, ATextureGoesWithItsLastOwner) {
  const int before = Service<Graphics>().LiveTextures();
  SpriteRenderer& photo = Square(kWhite);
  photo.SetSprite(Sprite::FromBitmap(Bitmap({5, 3}, kBlue)));
  EXPECT_EQ(Area(kBlue), 400);
  EXPECT_EQ(Service<Graphics>().LiveTextures(), before + 1);
  photo.Object().Destroy();
  game.RunFrames();
  EXPECT_EQ(Service<Graphics>().LiveTextures(), before);
}

// Each shorter than the last by more than a third, then one taller than all: a page that is filled
// row by row runs out of height with most of its width still free.
TEST_F(GraphicsTest, PicturesOfMixedHeightsShareAPageWhileItHasRoom) {
  const Sprite first = Sprite::Pack(Bitmap({640, 600}));
  for (const int height : {380, 240, 150, 90, 56, 640}) {
    EXPECT_EQ(Sprite::Pack(Bitmap({640, height})).texture, first.texture) << height;
  }
}

TEST_F(GraphicsTest, PackedSpritesStayWholeAcrossPages) {
  constexpr int kPictures = 60;
  std::vector<std::pair<Color, Sprite>> packed;
  for (int i = 0; i < kPictures; ++i) {
    const Color color = Color::FromHsv({static_cast<float>(i) / kPictures, 1, 1});
    packed.emplace_back(color, Sprite::Pack(Bitmap({601 - i * 7, 37 + i * 131 % 600}, color)));
  }
  ASSERT_NE(packed.front().second.texture, packed.back().second.texture);
  SpriteRenderer& square = Square(kWhite);
  for (const auto& [color, sprite] : packed) {
    square.SetSprite(sprite);
    EXPECT_EQ(Area(color), 400) << color.ToHex();
  }
}

// Narrow pictures, each shorter than the last, then one taller than all: they stand side by side on
// one page, and each draws whole.
TEST_F(GraphicsTest, ATallPictureAfterShortOnesSharesTheirPageAndDrawsWhole) {
  std::vector<std::pair<Color, Sprite>> packed;
  for (const int height : {630, 400, 240, 150, 640}) {
    const Color color = Color::FromHsv({height / 640.0f * 0.8f, 1, 1});
    packed.emplace_back(color, Sprite::Pack(Bitmap({10, height}, color)));
  }
  SpriteRenderer& square = Square(kWhite);
  for (const auto& [color, sprite] : packed) {
    EXPECT_EQ(sprite.texture, packed.front().second.texture);
    square.SetSprite(sprite);
    EXPECT_EQ(Area(color), 400) << color.ToHex();
  }
}

}  // namespace
}  // namespace vlmr
