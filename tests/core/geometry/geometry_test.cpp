/*
 * Checks generated grids, meshes, polygons and noise by their properties: areas, facing, vertex
 * positions and the number of random draws. ExpectTiling proves that rectangles fill a larger one,
 * and FacingArea measures triangles with a sign for the side they show. DrawCounter follows a
 * generator, because a changed number of draws would shift everything drawn from it afterwards.
 * Few tests need a running game; the others call the functions directly.
 */
#include <gmock/gmock.h>

#include "core/geometry/grid_generators.h"
#include "core/geometry/math_helpers.h"
#include "core/geometry/mesh_helpers.h"
#include "core/geometry/simple_triangulator.h"
#include "core/geometry/supply_noise_texture.h"
#include "core/helpers/extensions.h"
#include "engine/input/collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/core/helpers/draw_counter.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using namespace GridGenerators;
using namespace MeshHelpers;
using testing::ElementsAre;

// Three checks together prove a tiling: each piece lies inside the whole, no two overlap, and the
// areas add up.
void ExpectTiling(const std::vector<Rect>& pieces, const Rect& whole) {
  const auto area = [](const Rect& rect) {
    // Rectangles that do not meet can have an intersection with two negative sides, whose product
    // would count as a positive area.
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
  };
  float covered = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    covered += area(pieces[i]);
    EXPECT_NEAR(area(pieces[i].Intersection(whole)), area(pieces[i]), 1e-4);
    for (std::size_t j = 0; j < i; ++j) EXPECT_LT(area(pieces[i].Intersection(pieces[j])), 1e-4);
  }
  EXPECT_NEAR(covered, area(whole), 1e-3);
}

// Negative for triangles that face away.
float FacingArea(const std::vector<Vec2>& points, const std::vector<int>& triangles) {
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 a = points.at(triangles[i]);
    // The third corner comes first in the product, so clockwise triangles count as positive:
    // (0,0), (0,1), (1,0) gives +0.5.
    area += Cross(points.at(triangles[i + 2]) - a, points.at(triangles[i + 1]) - a) / 2;
  }
  return area;
}

float FacingArea(const MeshPtr& mesh, int subMesh = 0) {
  return FacingArea(Extensions::ToVector2List(mesh->Vertices()), mesh->Triangles(subMesh));
}

TEST(ZandrelGrid, ASeedAlwaysGivesTheSameRectangles) {
  Random random(7);
  DrawCounter draws(random);
  // The pieces start at 0, not at the rectangle's corner (5, 5); its size alone matters. The top
  // row is 2.28 + 2.62 + 5.10 = 10 wide, and the three heights 3.13 + 2.60 + 2.27 make 8.
  EXPECT_THAT(GenerateZandrelGridInRect(random, {5, 5, 10, 8}, 2, {4, 6}),
              ElementsAre(Rect{0, 5.73125362f, 2.28013396f, 2.26874638f},
                          Rect{2.28013396f, 5.73125362f, 2.62444043f, 2.26874638f},
                          Rect{4.90457439f, 5.73125362f, 5.09542561f, 2.26874638f},
                          Rect{0, 0, 10, 3.12840867f}, Rect{0, 3.12840867f, 10, 2.60284495f}));
  EXPECT_EQ(draws.Take(), 27);
}

TEST(ZandrelGrid, AlwaysTilesTheRectangleWithPiecesOfTheLeastSize) {
  int allDraws = 0;
  for (int seed = 0; seed < 200; ++seed) {
    Random random(seed);
    DrawCounter draws(random);
    const auto pieces = GenerateZandrelGridInRect(random, {0, 0, 10, 8}, 1.5f, {3, 20});
    ExpectTiling(pieces, {0, 0, 10, 8});
    for (const Rect& piece : pieces) EXPECT_GE(std::min(piece.width, piece.height), 1.5f);
    allDraws += draws.Take();
  }
  // The total over all seeds notices a change of the draws in any one of them.
  EXPECT_EQ(allDraws, 19861);
}

TEST(ZandrelGrid, GivesUpOnASideOfExactlyTwiceTheMinimum) {
  Random random(1);
  DrawCounter draws(random);
  // The height of 1.5 is below twice the minimum, and the width of 2 could be cut only at exactly
  // 1. The search gives up after 100,000 tries of two draws each, which with the two draws at the
  // beginning makes 200,002, and returns the rectangle whole.
  EXPECT_THAT(GenerateZandrelGridInRect(random, {0, 0, 2, 1.5f}, 1, {2, 2}),
              ElementsAre(Rect{0, 0, 2, 1.5f}));
  EXPECT_EQ(draws.Take(), 2 + 2 * 100'000);
}

TEST(NonUniformGrid, DrawsEachColumnAndThenItsRows) {
  Random random(-7);
  DrawCounter draws(random);
  const auto cells = GenerateNonUniformGridInRect(random, {5, 5, 10, 10}, 2, 3);
  ASSERT_EQ(cells.size(), 6u);
  ExpectTiling(cells, {5, 5, 10, 10});
  // The first of three columns may be 1 to 8 wide, which leaves at least 1 for each of the other
  // two.
  EXPECT_NEAR(cells[0].width, 1 + 7 * 0.615f, 0.04f);
  EXPECT_NEAR(cells[0].height, 1 + 4 * 0.945f, 0.03f);
  // Two column widths and one height for each of the three columns; the last column and the last
  // row take what is left.
  EXPECT_EQ(draws.Take(), 5);
  // Without rows there are no cells, but the two column widths are still drawn.
  EXPECT_TRUE(GenerateNonUniformGridInRect(random, {0, 0, 1, 1}, 0, 3).empty());
  EXPECT_EQ(draws.Take(), 2);
}

TEST(MeshHelpers, FrontsFaceTheCameraAndBacksFaceAway) {
  // The areas are 1 * 2 + 2 * 2 = 6, chosen to match the quad of 2 by 3 and the trapezoid with (4
  // + 2) / 2 * 2.
  const Rect rects[] = {{0, 0, 1, 2}, {4, 4, 2, 2}};
  EXPECT_EQ(FacingArea(CreateQuad(2, 3, true)), 6);
  EXPECT_EQ(FacingArea(CreateQuad(2, 3, false)), 6);
  EXPECT_EQ(FacingArea(CreateMeshFromRects(rects, {})), 6);
  EXPECT_EQ(FacingArea(CreateDoubleSidedTrapezoid(4, 2, 2), 0), 6);
  EXPECT_EQ(FacingArea(CreateDoubleSidedTrapezoid(4, 2, 2), 1), -6);
  // Four segments make a square with a diagonal of 2, so its area is 2. Two segments are flat.
  EXPECT_NEAR(FacingArea(CreateCircle(1, 4)), 2, 1e-5);
  EXPECT_EQ(FacingArea(CreateCircle(1, 2)), 0);
}

TEST(MeshHelpers, FillQuadWritesOnlyItsOwnQuad) {
  QuadArrays arrays(3);
  // Quad 1 owns vertices 4 to 7 and indices 6 to 11. Centred on (10, 20), a size of 2 by 4 reaches
  // from (9, 18) to (11, 22).
  FillQuad(2, 4, true, {10, 20, 5}, arrays, 1);
  EXPECT_THAT(arrays.triangles, ElementsAre(0, 0, 0, 0, 0, 0, 4, 6, 5, 6, 7, 5, 0, 0, 0, 0, 0, 0));
  // The slice takes in one vertex on either side, which must stay untouched.
  EXPECT_THAT(std::span(arrays.vertices).subspan(3, 6),
              ElementsAre(Vec3(), Vec3(9, 18, 5), Vec3(11, 18, 5), Vec3(9, 22, 5), Vec3(11, 22, 5),
                          Vec3()));
  EXPECT_EQ(arrays.uvs[6], Vec2(0, 1));
}

TEST(MeshHelpers, AJitteredPolygonAlwaysTakesElevenDraws) {
  for (int moved = 0; moved <= 4; ++moved) {
    Random random(moved);
    DrawCounter draws(random);
    const MeshPtr mesh = Create4PointPolygonWithinRect(random, {9, 9, 4, 4}, {0.1f, 1}, moved);
    // Corners that stay put lie exactly at 2 from the middle, so the strict comparison counts just
    // the moved ones.
    const auto isInside = [](Vec3 v) { return std::abs(v.x) < 2 && std::abs(v.y) < 2; };
    EXPECT_EQ(std::ranges::count_if(mesh->Vertices(), isInside), moved);
    EXPECT_EQ(draws.Take(), 11);
  }
  Random random(-7);  // The fourth and fifth outputs lie at 29 and 88 percent.
  const Vec3 first = Create4PointPolygonWithinRect(random, {0, 0, 4, 4}, {0, 1}, 4)->Vertices()[0];
  // The first corner starts at (-2, -2) and moves inwards by the fourth and fifth outputs, so
  // three draws come before it.
  EXPECT_LT(Distance(first, Vec3(-2 + 0.295f, -2 + 0.885f, 0)), 0.01f);
}

TEST(MeshHelpers, AColliderFollowsTheFirstMeshBelow) {
  GameDriver game;
  SceneObject& shape = CreateObject("Shape");
  shape.AddChild("Face").Add<MeshRenderer>(CreateTrapezoid(4, 1, 2));
  const PolygonCollider2D& collider = SetupPolygon2DColliderForGO(shape);
  // The sides narrow from 2 at the bottom to 0.5 at the top, so x = 1.5 is inside near the bottom
  // (limit 1.925) and outside near the top (limit 0.575). A bounding box would contain both
  // points.
  EXPECT_TRUE(collider.Contains({1.5f, -0.9f}));
  EXPECT_FALSE(collider.Contains({1.5f, 0.9f}));
}

TEST(MathHelpers, FindIntersectionTellsLinesFromSegments) {
  using MathHelpers::FindIntersection;
  EXPECT_TRUE(FindIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}).segmentsIntersect);
  // The lines y = 0 and x = 3 meet at (3, 0), beyond both segments, so the closest points are the
  // ends (1, 0) and (3, 1).
  const auto beyond = FindIntersection({0, 0}, {1, 0}, {3, 1}, {3, 2});
  EXPECT_TRUE(beyond.linesIntersect && !beyond.segmentsIntersect);
  EXPECT_THAT((std::array{beyond.intersection, beyond.closeP1, beyond.closeP2}),
              ElementsAre(Vec2(3, 0), Vec2(1, 0), Vec2(3, 1)));
  const auto parallel = FindIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
  EXPECT_TRUE(!parallel.linesIntersect && std::isnan(parallel.intersection.x));
  // Segments on one common line count as intersecting lines, unlike the parallel pair above.
  EXPECT_TRUE(FindIntersection({0, 0}, {1, 0}, {2, 0}, {3, 0}).linesIntersect);
}

TEST(Polygons, AConcaveOutlineWorksEitherWayRound) {
  std::vector<Vec2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(corner)) {
    const std::vector<int> triangles = SimpleTriangulator(corner).Triangulate();
    // Six corners give 6 - 2 = 4 triangles. Their area must be +3 for either direction of the
    // outline, so the triangulator has to turn them to the front itself.
    EXPECT_EQ(triangles.size(), 12u);
    EXPECT_EQ(FacingArea(corner, triangles), 3);
    // A point on the bottom edge counts as inside and one on the top edge as outside, so stacked
    // polygons do not share it.
    EXPECT_TRUE(MathHelpers::ContainsPoint(corner, {0.5f, 0}));
    EXPECT_FALSE(MathHelpers::ContainsPoint(corner, {0.5f, 2}));
    EXPECT_FALSE(MathHelpers::ContainsPoint(corner, {1.5f, 1.5f}));
  }
  EXPECT_TRUE(SimpleTriangulator({{0, 0}, {1, 0}, {2, 0}}).Triangulate().empty());
  EXPECT_TRUE(SimpleTriangulator({}).Triangulate().empty());
}

TEST(Noise, AMapSpansItsWholeRangeEvenWhenItOnlyRises) {
  for (int seed = 0; seed < 20; ++seed) {
    const NoiseMap map = Noise::GenerateNoiseMap({.mapWidth = 2, .mapHeight = 1, .seed = seed});
    // Two cells are the smallest and the largest value, so they must become 0 and 1, in an order
    // that depends on the seed.
    EXPECT_THAT((std::array{map[0], map[1]}), testing::UnorderedElementsAre(0, 1)) << seed;
  }
  EXPECT_EQ(std::ranges::max(Noise::GenerateNoiseMap({.octaves = 0})), 0);
}

TEST(Noise, ASupplierFeedsItsMaterialForAsLongAsItLives) {
  GameDriver game;
  const MaterialPtr material = Material::Create();
  // Kept inactive until the display and the frame rate are set, so that enabling already finds
  // them.
  SceneObject& object = CreateInactiveObject("Rain");
  auto& renderer = object.Add<MeshRenderer>();
  auto& supplier = object.Add<SupplyNoiseTexture>(material, "_Noise", NoiseSettings{8, 0});
  supplier.mapDisplay = object.Add<MapDisplay>(renderer);
  supplier.fps = 12;
  object.SetActive(true);
  // A height of 0 is raised to 1.
  EXPECT_EQ(material->GetTexture("_Noise")->Size(), Vec2i(8, 1));
  EXPECT_EQ(renderer.SharedMaterial()->texture->Pixels(), material->GetTexture("_Noise")->Pixels());
  EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_FPS"), 12);
  object.Destroy();
  game.RunFrames();
  // The material outlives the object, so the supplier has to take its texture back.
  EXPECT_FALSE(material->GetTexture("_Noise"));
}

}  // namespace
}  // namespace vlmr
