/*
 * Checks random rectangles and the shape groups laid out in them, over fixed seeds. The first test
 * measures the corners of clipped and whole rectangles; the others look at the meshes, positions
 * and counts of a finished GroupLayout. The trapezoid test also repeats the layout's draws on a
 * second generator with the same seed, so adding, dropping or reordering a draw in the layout
 * breaks it.
 */
#include "galleries/suprematism/rules/group_layout.h"

#include <gtest/gtest.h>

#include "core/geometry/grid_generators.h"

namespace vlmr::Suprematism {
namespace {

constexpr float kTolerance = 1e-4f;

// Both size arguments repeat one side, so an unclipped side of 8 gives a rectangle of 8 by 8. The
// outer rectangle sits at 70, 70, yet the tests measure corners from 0 to 5, relative to its own
// corner.
RectOriented RandomRect(int seed, float side, Clipping clipping = Clipping::ToPainting) {
  Random random(seed);
  return RectOriented::CreateRandomOrientedRectWithinRect(random, {70, 70, 5, 5}, Vec2(side),
                                                          Vec2(side), clipping);
}

TEST(RectOriented, LongSidesEndOnTheEdgesAndOnlyTheLastCornerOvershoots) {
  int overshoots = 0;
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    const RectOriented rect = RandomRect(seed, 1000);
    const bool rightwards = rect.P1.x > 2.5f;
    EXPECT_NEAR((rightwards ? rect.P2 : rect.P4).x, rightwards ? 5 : 0, 1e-3f);
    // A flat second side passes the top edge by.
    if (rect.P3.x > 0 && rect.P3.x < 5) EXPECT_NEAR(rect.P3.y, 5, 1e-3f);
    // The cross product equals width times height only when the sides meet at a right angle and
    // turn anticlockwise; a mirrored rectangle would give a negative value.
    EXPECT_NEAR(Cross(rect.P2 - rect.P1, rect.P3 - rect.P2), rect.Width() * rect.Height(), 0.01f);
    overshoots += !Rect{0, 0, 5, 5}.Contains(rightwards ? rect.P4 : rect.P2);

    const RectOriented whole = RandomRect(seed, 8, Clipping::None);
    EXPECT_NEAR(whole.Width(), 8, kTolerance);
    EXPECT_NEAR(whole.Height(), 8, kTolerance);
  }
  EXPECT_GT(overshoots, 0);
}

TEST(GroupLayout, ATrapezoidIsMadeOfItsDrawsInTheirOrder) {
  TrapezoidSettings settings;
  settings.MinMaxRectWidth = settings.MinMaxRectHeight = {3, 4};
  settings.MinMaxGridTiles = {4, 6};
  settings.TrapezoidFactor = {0.2f, 0.6f};
  for (int seed = 0; seed < 10; ++seed) {
    Random random(seed), replay(seed);
    const GroupLayout group = LayOutTrapezoids(random, settings, {.NrOfShapesToGenerate = 1});

    // Five draws come before the grid is cut; the replay must use them up, or every later value is
    // read from the wrong place.
    for (int draw = 0; draw < 5; ++draw) replay.Next();
    const std::vector<Rect> parts = GridGenerators::GenerateZandrelGridInRect(
        replay, {0, 0, group.frame.Width(), group.frame.Height()}, 0.5f, {4, 6});
    const Rect part = parts[replay.Int(0, static_cast<int>(parts.size()))];
    const float wide = replay.Float(0.9f, 0.99f) * part.width;
    const bool narrowBottom = replay.Int(0, 2) == 1;
    const float narrow = wide * replay.Float(0.2f, 0.6f);
    const float height = replay.Float(0.9f, 0.99f) * part.height;

    const ShapeLayout& shape = group.shapes.at(0);
    const std::vector<Vec3>& corners = shape.mesh->Vertices();
    // The mesh is centred on its origin, so a corner's x is half its side: a bottom 0.8 wide puts
    // corner 1 at 0.4.
    EXPECT_NEAR(2 * corners[1].x, narrowBottom ? narrow : wide, kTolerance);
    EXPECT_NEAR(2 * corners[2].x, narrowBottom ? wide : narrow, kTolerance);
    EXPECT_NEAR(2 * corners[2].y, height, kTolerance);
    EXPECT_EQ(shape.position, part.Center());
    EXPECT_EQ(shape.zAngle, replay.Float(0, 10));
    EXPECT_EQ(random, replay);
  }
}

TEST(GroupLayout, GivesNoMoreShapesThanThereAreParts) {
  FourPointSettings settings;
  settings.MinMaxRectWidth = settings.MinMaxRectHeight = {3, 3};
  settings.MinMaxGridTiles = {2, 2};
  // The grid is fixed at two parts, so asking for three shapes gives two, and a negative request
  // gives none.
  for (const auto& [asked, made] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {3, 2}}) {
    Random random(42);
    EXPECT_EQ(LayOutPolygons(random, settings, {asked}).shapes.size(), made) << asked;
  }
}

TEST(GroupLayout, TheShortBarOfACrossSlidesAlongTheLongOne) {
  CrossSettings settings;
  settings.MinMaxRectWidth = settings.MinMaxRectHeight = {1, 4};
  for (int seed = 0; seed < 30; ++seed) {
    Random random(seed);
    const GroupLayout cross = LayOutCross(random, settings, {});
    const Vec2 size(cross.frame.Width(), cross.frame.Height());
    // In a frame of 4 by 1, along is 0, for x: the short bar is 0.1 wide and 1 high, and its
    // centre keeps y at 0.5 while its x leaves 2.
    const int along = size.x > size.y ? 0 : 1, across = 1 - along;
    const ShapeLayout &longBar = cross.shapes.at(0), &shortBar = cross.shapes.at(1);
    EXPECT_FLOAT_EQ(longBar.mesh->LocalBounds().Size()[along], size[along]);
    EXPECT_FLOAT_EQ(shortBar.mesh->LocalBounds().Size()[along], 0.1f);
    EXPECT_FLOAT_EQ(shortBar.mesh->LocalBounds().Size()[across], size[across]);
    EXPECT_EQ(longBar.position, size / 2.0f);
    EXPECT_EQ(shortBar.position[across], longBar.position[across]);
    EXPECT_NE(shortBar.position[along], longBar.position[along]);
  }
}

}  // namespace
}  // namespace vlmr::Suprematism
