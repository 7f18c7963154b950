#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/stage.h"

namespace vlmr {
namespace {

using ShapesTest = Stage;

// Faces the camera.
MeshPtr SquareMesh(float half) {
  return Mesh::Create({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}},
                      {0, 1, 2, 0, 2, 3});
}

// 12 x 12, with a border of 4 round a middle of another colour.
Sprite Framed(Color border, Color middle) {
  Bitmap pixels({12, 12}, border);
  for (int i = 0; i < 16; ++i) pixels.Set(4 + i % 4, 4 + i / 4, middle);
  return Sprite::Pack(pixels).WithBorder(4).WithPixelsPerUnit(1);
}

TEST_F(ShapesTest, ASpriteIsUprightAroundItsPivotAndFlips) {
  Bitmap pixels({4, 4}, kBlue);
  pixels.Set(0, 3, kRed);
  auto& sprite =
      Place({50, 50, 0})
          .Add<SpriteRenderer>(Sprite::Pack(pixels).WithPixelsPerUnit(1).WithPivot({0, 0}));
  EXPECT_THAT(game.Screenshot().At(50, 53), Shows(kRed));
  sprite.flipX = true;
  EXPECT_THAT(game.Screenshot().At(49, 53), Shows(kRed));
  EXPECT_EQ(Area(kBlue), 15);
}

TEST_F(ShapesTest, SlicedAndTiledSpritesKeepTheirBorders) {
  auto& frame = Place({50, 50, 0}).Add<SpriteRenderer>(Framed(kRed, kBlue));
  frame.SetSize({42, 22});
  frame.mode = SpriteMode::Tiled;
  EXPECT_EQ(Area(kBlue), 34 * 14);
  EXPECT_EQ(Area(kRed), 42 * 22 - 34 * 14);

  frame.mode = SpriteMode::Sliced;
  EXPECT_THAT(game.Screenshot().At(32, 50), Shows(kRed));
  EXPECT_THAT(game.Screenshot().At(38, 50), Shows(kBlue));
  frame.SetSize({4, 4});
  EXPECT_EQ(Area(kWhite), 10000 - 16);
}

TEST_F(ShapesTest, ATwoSidedCardShowsTheSideThatFacesTheCamera) {
  const MeshPtr mesh = SquareMesh(10);
  mesh->SetTriangles({2, 1, 0, 3, 2, 0}, 1);
  SceneObject& card = Place({50, 50, 0});
  auto& renderer = card.Add<MeshRenderer>(mesh, Material::Create(kRed));
  renderer.SetMaterial(Material::Create(kBlue), 1);
  renderer.OwnMaterial(0).cull = renderer.OwnMaterial(1).cull = Cull::Back;

  EXPECT_EQ(Area(kRed), 400);
  card.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Area(kRed), 400);
  card.SetLocalEuler({180, 0, 0});
  EXPECT_EQ(Area(kBlue), 400);
}

TEST_F(ShapesTest, SolidShapesHideEachOtherPixelByPixel) {
  for (const auto& [color, angle] : {std::pair(kRed, 45.0f), std::pair(kBlue, -45.0f)}) {
    SceneObject& wall = Place({50, 50, 0});
    wall.SetLocalEuler({0, angle, 0});
    wall.Add<MeshRenderer>(SquareMesh(20), Material::Create(color)).OwnMaterial().writesDepth =
        true;
  }
  EXPECT_THAT(game.Screenshot().At(55, 50), Shows(kRed));
  EXPECT_THAT(game.Screenshot().At(45, 50), Shows(kBlue));
}

TEST_F(ShapesTest, VertexColoursShowAndBadIndicesAreSkipped) {
  const MeshPtr mesh = SquareMesh(10);
  mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 1, 99, -1, 0, 1, 2});
  mesh->colors.assign(4, kGreen);
  Place({50, 50, 0}).Add<MeshRenderer>(mesh);
  EXPECT_EQ(Area(kGreen), 400);
}

// What was made of a mesh is kept between frames, so each of these must show all the same.
TEST_F(ShapesTest, AMeshShowsEveryChangeToItOrToHowItIsSeen) {
  const MeshPtr mesh = SquareMesh(10);
  mesh->colors.assign(4, kRed);
  SceneObject& object = Place({50, 50, 0});
  auto& renderer = object.Add<MeshRenderer>(mesh);
  EXPECT_EQ(Area(kRed), 400);
  EXPECT_EQ(Area(kRed), 400) << "drawn again";

  object.SetLocalPosition({30, 50, 0});
  EXPECT_THAT(Center(), Shows(kWhite)) << "the renderer moved";
  camera.Object().SetPosition({30, 50, -100});
  EXPECT_THAT(Center(), Shows(kRed)) << "the camera moved";
  std::ranges::fill(mesh->colors, kGreen);
  EXPECT_EQ(Area(kGreen), 400) << "its colours changed where they lie";
  mesh->SetVertices(SquareMesh(5)->Vertices());
  EXPECT_EQ(Area(kGreen), 100) << "its vertices changed";
  renderer.SetColor({0.5f, 0.5f, 0.5f});
  EXPECT_THAT(Center(), Shows({0, 0.5f, 0})) << "the renderer's colour changed";
  renderer.OwnMaterial().SetColor(kClear);
  EXPECT_EQ(Area(kWhite), 10000) << "the material's colour changed";
}

// A red square of 20 x 20 as a ribbon of two cross-sections, drawn from a record that it keeps
// between frames, as a tree's branch is.
class Ribbon final : public Renderer {
 public:
  Bounds LocalBounds() const override { return {{-10, -10, 0}, {10, 10, 0}}; }
  void Draw(DrawList& list) override { list.AddStrip(pairs, &drawn); }

  std::vector<Vertex> pairs{{{-10, -10, 0}, {}, {1, 0, 0}},
                            {{10, -10, 0}, {}, {1, 0, 0}},
                            {{-10, 10, 0}, {}, {1, 0, 0}},
                            {{10, 10, 0}, {}, {1, 0, 0}}};
  DrawnStrip drawn;
};

// What was made of a ribbon is kept between frames too, so each of these must show all the same.
TEST_F(ShapesTest, ARibbonShowsEveryChangeToItOrToHowItIsSeen) {
  SceneObject& window = Place({50, 50, 0});
  RectOf(window).SetSizeDelta({100, 100});
  window.Add<Mask>();
  SceneObject& object = Place({}, &window);
  auto& ribbon = object.Add<Ribbon>();
  // Made afresh, then made and kept, then drawn from what was kept.
  const auto shown = [&] {
    const Bitmap made = game.Screenshot();
    EXPECT_EQ(game.Screenshot(), made);
    EXPECT_TRUE(ribbon.drawn.IsMade());
    EXPECT_EQ(game.Screenshot(), made) << "from its record";
    return made;
  };
  const auto area = [&](Color color) { return CountPixels(shown(), color); };
  EXPECT_EQ(area(kRed), 400);

  object.SetLocalPosition({-20, 0, 0});
  EXPECT_THAT(shown().At(50, 50), Shows(kWhite)) << "the renderer moved";
  camera.Object().SetPosition({30, 50, -100});
  EXPECT_THAT(shown().At(50, 50), Shows(kRed)) << "the camera moved";
  RectOf(window).SetSizeDelta({40, 100});
  EXPECT_EQ(area(kRed), 200) << "the mask cuts it";
  for (Vertex& pair : ribbon.pairs) pair.color = kGreen;
  EXPECT_EQ(area(kGreen), 200) << "its colours changed where they lie";
  ribbon.pairs[2].position.y = ribbon.pairs[3].position.y = 0;
  EXPECT_EQ(area(kGreen), 100) << "its cross-sections changed";
  ribbon.SetColor({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(area({0, 0.5f, 0}), 100) << "the renderer's colour changed";
  ribbon.OwnMaterial().SetColor(kClear);
  EXPECT_EQ(area(kWhite), 10000) << "the material's colour changed";

  // Slanted, it has rims, and the mask cuts some of its quads into other shapes.
  ribbon.OwnMaterial().SetColor(kWhite);
  object.SetLocalEuler({0, 0, 20});
  const Bitmap slanted = shown();
  camera.Capture({40, 60});
  EXPECT_EQ(game.Screenshot(), slanted) << "after a capture in another shape";
}

TEST_F(ShapesTest, OnlySlantedOuterEdgesAreSmoothed) {
  const Color half{0.5f, 0.5f, 0.5f};
  const MeshPtr pair = SquareMesh(10);
  pair->Append(*pair, Compose({20, 0, 0}, Quat(), Vec3(1)));
  SceneObject& shape = Place({40.3f, 40.3f, 0});
  shape.Add<MeshRenderer>(pair, Material::Create(kBlack.WithAlpha(0.5f)));
  EXPECT_EQ(Area(half) + Area(kWhite), 10000);

  shape.SetLocalEuler({0, 0, 20});
  EXPECT_NEAR(Area(half), 800, 8) << "a seam shows inside";
  EXPECT_NEAR(10000 - Area(half) - Area(kWhite), 120, 15) << "the rim is one pixel wide";
}

TEST_F(ShapesTest, AColourBorderInsideAMeshIsSmoothedFromOneSide) {
  const MeshPtr cell = SquareMesh(2), board = Mesh::Create();
  for (int i = 0; i < 40; ++i) {
    cell->colors.assign(4, i < 20 ? kRed : kBlue);
    const Vec3 center(i % 20 * 4.0f, i < 20 ? -2 : 2 + 1e-5f, 0);
    board->Append(*cell, Compose(center, Quat(), Vec3(1)));
  }
  SceneObject& object = Place({10, 50, 0});
  object.SetLocalEuler({0, 0, 3});
  object.Add<MeshRenderer>(board);

  // The height of the border, told by how much red each column holds, rises evenly.
  const Bitmap picture = game.Screenshot();
  const auto height = [&picture](int x) {
    float red = 0;
    for (int y = 50; y <= 53; ++y) red += picture.At(x, y).ToColor().r;
    return red;
  };
  for (int x = 25; x < 55; ++x) EXPECT_NEAR(height(x + 1) - height(x), 0.052f, 0.03f) << x;
}

TEST_F(ShapesTest, LinesHaveMitredCornersAndWidthsInUnitsOrPixels) {
  auto& line = Place({50, 50, 0}).Add<LineRenderer>(4, kRed);
  line.points = {{-10, -10, 0}, {-10, 10, 0}, {-10, 10, 0}, {10, 10, 0}, {10, -10, 0}};
  EXPECT_EQ(Area(kRed), 60 * 4);
  line.cap = LineCap::Square;
  EXPECT_EQ(Area(kRed), 64 * 4);
  line.loop = true;
  EXPECT_EQ(Area(kRed), 80 * 4);

  camera.lens.orthographicSize = 25;
  EXPECT_EQ(Area(kRed), 160 * 8);
  line.widthInPixels = true;
  EXPECT_EQ(Area(kRed), 160 * 4);
}

// A line across a lozenge, which meets a slanted edge at its last end and a corner at its first:
// it fills the lozenge up to both, and nothing beyond them.
TEST_F(ShapesTest, ALineEndIsCutAlongTheEdgesThatItMeets) {
  auto& line = Place({50, 50, 0}).Add<LineRenderer>(8, kRed);
  line.points = {{-16, 0, 0}, {16, 0, 0}};
  line.startEdges = {Vec3(1, 1, 0), Vec3(1, -1, 0)};
  line.endEdges = {Vec3(-1, -1, 0), Vec3()};
  // The square body, less half a width at the corner and plus its point; the middles of the pixels
  // along a slanted edge lie on it.
  EXPECT_NEAR(Area(kRed), 28 * 8 + 16, 8);
  const Bitmap picture = game.Screenshot();
  int beyond = 0, within = 0;
  for (int y = 40; y < 60; ++y) {
    for (int x = 30; x < 70; ++x) {
      const Vec2 at = Vec2(x, y) + 0.5f - Vec2(50);
      const Pixel pixel = picture.At(x, y);
      const bool red = pixel.r > 200 && pixel.g < 50;
      const float outside =
          std::max(std::abs(at.y) - (at.x + 16), at.x - 16 - at.y) / std::sqrt(2.0f);
      beyond += red && outside > 0.75f;
      within += !red && outside < -0.75f && std::abs(at.y) < 3.25f;
    }
  }
  EXPECT_EQ(beyond, 0);
  EXPECT_EQ(within, 0);
}

TEST_F(ShapesTest, AFloorThatReachesBehindThePerspectiveCameraIsDrawn) {
  camera.lens.orthographic = false;
  SceneObject& floor = Place({50, 40, 0});
  floor.SetLocalEuler({90, 0, 0});
  floor.Add<MeshRenderer>(SquareMesh(500), Material::Create(kGreen)).OwnMaterial().cull =
      Cull::Back;
  EXPECT_THAT(game.Screenshot().At(50, 10), Shows(kGreen));
  EXPECT_THAT(game.Screenshot().At(50, 60), Shows(kWhite));
}

}  // namespace
}  // namespace vlmr
