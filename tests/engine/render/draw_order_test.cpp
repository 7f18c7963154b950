/*
 * Renders small scenes of overlapping squares and reads pixels back to see what was drawn on top.
 * Without a group, sorting order decides first, then depth, then the hierarchy; draw groups,
 * overlays and several cameras change that. Expected areas count pixels on a white picture of 100
 * by 100, where a square covers 20 by 20.
 */
#include "engine/render/draw_group.h"
#include "tests/engine/render/stage.h"

namespace vlmr {
namespace {

using DrawOrderTest = Stage;

struct Modifier : DrawModifier {
  Modifier(float opacity, std::optional<Rect> window) : alpha(opacity), clip(window) {}
  float DrawAlpha() const override { return alpha; }
  std::optional<Rect> DrawClip() const override { return clip; }

  float alpha;
  std::optional<Rect> clip;
};

TEST_F(DrawOrderTest, SortingOrderBeatsDepthWhichBeatsTheHierarchy) {
  SpriteRenderer& red = Square(kRed);
  SpriteRenderer& blue = Square(kBlue);
  EXPECT_THAT(Center(), Shows(kBlue));
  // The smaller z is nearer to the camera, so the slightest step forward beats the later place in
  // the hierarchy.
  red.Object().SetPosition({50, 50, -0.001f});
  EXPECT_THAT(Center(), Shows(kRed));
  red.SetSortingOrder(-1);
  EXPECT_THAT(Center(), Shows(kBlue));
  blue.SetEnabled(false);
  EXPECT_THAT(Center(), Shows(kRed));
  red.Object().SetActive(false);
  EXPECT_THAT(Center(), Shows(kWhite));
}

TEST_F(DrawOrderTest, TranslucentThingsBlendFromBackToFront) {
  Square(kRed.WithAlpha(0.5f), {50, 50, -1});
  Square(kBlue.WithAlpha(0.5f), {50, 50, 1});
  // Blue over white gives (0.5, 0.5, 1), and red over that (0.75, 0.25, 0.5). Drawn in order of
  // creation, the two would mix differently.
  EXPECT_THAT(Center(), Shows({0.75f, 0.25f, 0.5f}));
}

TEST_F(DrawOrderTest, AGroupIsOneUnitInHierarchyOrder) {
  SceneObject& card = Place({50, 50, 0});
  DrawGroup& group = card.Add<DrawGroup>();
  SpriteRenderer& first = Square(kRed, {0, 0, -5}, &card);
  first.SetSortingOrder(9);
  Square(kBlue, {0, 0, 5}, &card);
  Square(kGreen, {50, 50, 1});
  // Inside the group neither order 9 nor depth lifts red over the later blue. Blue also covers
  // green, though its own z of 5 lies behind, because the group counts as one thing at z 0.
  EXPECT_THAT(Center(), Shows(kBlue));

  DrawGroup& nested = first.Object().Add<DrawGroup>();
  nested.sortingOrder = 1;
  EXPECT_THAT(Center(), Shows(kBlue));
  nested.overrideSorting = true;
  EXPECT_THAT(Center(), Shows(kRed));
  group.SetEnabled(false);
  // Red does not go back to drawing by itself when the outer group is off, even with a group of
  // its own.
  EXPECT_THAT(Center(), Shows(kGreen));
}

TEST_F(DrawOrderTest, OverlaysLieOverCamerasAndStayOutOfCaptures) {
  Square(kBlue).SetSortingOrder(100);
  Square(kRed).Object().Add<DrawGroup>().overlay = true;
  EXPECT_THAT(Center(), Shows(kRed));
  EXPECT_THAT(camera.Capture({10, 10}).At(5, 5), Shows(kBlue));
}

TEST_F(DrawOrderTest, CamerasDrawTheirLayersInOrderInTheirViewports) {
  Square(kRed).Object().SetLayer(3);
  camera.layers = ~MaskOf(3);
  Camera& inset = Place({50, 50, -10}).Add<Camera>();
  inset.lens.orthographicSize = 50;
  inset.background = kBlue;
  inset.viewport = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_EQ(Area(kRed), 100);
  // The inset is 50 by 50 pixels and shows 100 units, so the square shrinks to 10 by 10: 2500 -
  // 100 = 2400.
  EXPECT_EQ(Area(kBlue), 2400);
  EXPECT_THAT(game.Screenshot().At(75, 25), Shows(kRed));

  inset.clearsBackground = false;
  EXPECT_EQ(Area(kWhite), 9900);
  inset.order = -1;
  // Drawn first now, the inset is covered when the main camera clears its background.
  EXPECT_EQ(Area(kWhite), 10000);
}

TEST_F(DrawOrderTest, AlphaAndClippingAccumulateDownTheHierarchy) {
  SceneObject& outer = Place({50, 50, 0});
  outer.Add<Modifier>(0.5f, Rect{0, -40, 40, 80});
  SceneObject& inner = Place({0, 0, 0}, &outer);
  inner.SetLocalScale({-1, 1, 1});
  inner.Add<Modifier>(0.5f, Rect{-40, 5, 80, 40});
  Square(kBlack, {}, &inner);
  Square(kRed, {20, 20, 0});

  // The clips leave x 50 to 90 and y 55 to 90 of a square from 40 to 60, hence 10 by 5. Black at
  // 0.5 * 0.5 = 0.25 over white gives 0.75.
  EXPECT_EQ(Area({0.75f, 0.75f, 0.75f}), 10 * 5);
  EXPECT_THAT(game.Screenshot().At(55, 57), Shows({0.75f, 0.75f, 0.75f}));
  EXPECT_EQ(Area(kRed), 400);
  // Neither alpha nor clipping splits the batch with the red square outside.
  EXPECT_EQ(DrawCalls(), 1);
}

}  // namespace
}  // namespace vlmr
