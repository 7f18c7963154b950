/*
 * Checks how rectangles follow their parents and how rows, columns, fitters and elements share out
 * room. Placement takes effect at once, while layout groups and fitters do their work in
 * Engine::RunFrame, so those tests change something, run a frame and then read sizes. Most tests
 * hang their objects under one root, a screen of 1000 by 500 that they resize.
 */
#include "engine/scene/engine.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "tests/support/ui_matchers.h"

namespace vlmr {
namespace {

// Like a paragraph: the narrower it is made, the taller it wants to be.
struct Paragraph : Component, LayoutSource {
  SizeWish Measure(Axis axis) override {
    ++measured;
    return {.preferred = axis == kHorizontal ? 1000 : 10000 / RectOf(*this).Width()};
  }
  int measured = 0;
};

class LayoutTest : public testing::Test {
 protected:
  RectTransform& AddWishing(SceneObject& parent, SizeWish width, SizeWish height = {}) {
    return RectOf(AddRect(parent, "Item").Object().Add<LayoutElement>(width, height));
  }

  // Declared before the engine, which keeps a pointer to it from its construction on.
  ManualTimeSource time;
  Engine engine{{.time = &time}};
  RectTransform& screen = RectOf(CreateObject("Screen")).Place(Centered({1000, 500}));
  SceneObject& root = screen.Object();
};

TEST_F(LayoutTest, PlacementsFollowTheParentAtOnceEvenWhileInactive) {
  // Expected values are for a parent of 800 by 600, with y counted down from its top. The four
  // insets run left, right, top, bottom: {1, 2, 3, 4} leaves 800 - 1 - 2 = 797 by 600 - 3 - 4 =
  // 593, and docking at the bottom starts at 600 - 4 - 80 = 516.
  const struct {
    Placement placement;
    Rect expected;
  } cases[] = {
      {Anchored(anchor::kTopRight, {-10, -20}, {100, 50}), {690, 20, 100, 50}},
      {Centered({100, 50}, {0, 25}), {350, 250, 100, 50}},
      {Stretched({1, 2, 3, 4}), {1, 3, 797, 593}},
      {Spanning({0.5f, 0}, {1, 0.5f}, 10), {410, 310, 380, 280}},
      {Docked(Edge::Top, 80, {1, 2, 3, 4}), {1, 3, 797, 80}},
      {Docked(Edge::Bottom, 80, {1, 2, 3, 4}), {1, 516, 797, 80}},
      {Docked(Edge::Left, 80, {1, 2, 3, 4}), {1, 3, 80, 593}},
      {Docked(Edge::Right, 80, {1, 2, 3, 4}), {718, 3, 80, 593}},
  };
  root.SetActive(false);
  RectTransform& panel = AddRect(root, "Panel");
  for (const auto& [placement, e] : cases) {
    screen.Place(Centered({1000, 500}));
    const RectTransform& rect = AddRect(panel.Object(), "Item", placement);
    // The parent changes size after the item was placed, and no frame runs before the check. The
    // item must follow through the inactive panel in between.
    screen.Place(Anchored(anchor::kBottomLeft, {0, 0}, {800, 600}));
    EXPECT_THAT(InsetRect(rect), IsRect(e.x, e.y, e.width, e.height));
  }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
  RectTransform& rect = AddRect(root, "Item", Anchored(anchor::kLeft, {10, 0}, {20, 20}));
  rect.Object().SetLocalPosition({-400, 5, 0});
  screen.SetSize({600, 500});
  // The left edge was at -500 when the item moved to -400, so it is 100 from its anchor. With a
  // width of 600 the edge is at -300, and the same 100 gives -200.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 5));
  EXPECT_EQ(rect.Object().LocalPosition().x, -200);

  RectTransform& other = AddRect(root, "Other", Centered({100, 100}, {30, 0}));
  rect.Object().SetParent(&other.Object(), Keep::World);
  EXPECT_EQ(rect.Object().Position().x, -200);
  rect.Object().SetParent(&root, Keep::Local);
  // Under the other parent the item was at 30 - 230 = -200, and that parent's left edge is at -50
  // in its own space, so the anchored position became -230 + 50 = -180. Keep::Local carries this
  // over, not the local position.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-180, 5));
}

TEST_F(LayoutTest, RowGivesMinimumThenPreferredThenFlexibleRoom) {
  root.Add<Row>(LineStyle{.spacing = 10, .padding = 5, .width = ChildSize::Preferred});
  const RectTransform& a = AddWishing(root, {.min = 100, .preferred = 200, .flexible = 1});
  const RectTransform& b = AddWishing(root, {.min = 100, .preferred = 400, .flexible = 3});
  const struct {
    float room, a, b;
  } cases[] = {{100, 100, 100}, {420, 150, 250}, {620, 200, 400}, {1020, 300, 700}};
  // Padding and spacing take 20. Of 420, 400 remain: the minimums use 200, and the other 200
  // covers half of the missing 100 and 300, giving 150 and 250. At 1020 the 400 beyond the
  // preferred widths is split 1 to 3. At 100 the minimums hold and the row overflows.
  for (const auto& expected : cases) {
    screen.SetSize(kHorizontal, expected.room);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(a.Width(), expected.a) << expected.room;
    EXPECT_FLOAT_EQ(b.Width(), expected.b) << expected.room;
    EXPECT_FLOAT_EQ(InsetRect(b).x, 15 + expected.a);
  }
}

TEST_F(LayoutTest, ColumnAlignsAndFollowsItsChildren) {
  root.Add<Column>(LineStyle{.spacing = 10, .align = anchor::kBottomRight});
  const RectTransform& first = AddRect(root, "First", Centered({100, 50}));
  const RectTransform& second = AddRect(root, "Second", Centered({200, 40}));
  // Takes no part in the column; otherwise it would shift the two others.
  AddRect(root, "Background").Object().Add<IgnoreLayout>();
  engine.RunFrame();
  // The children and the gap are 50 + 10 + 40 = 100 high, so aligned to the bottom they start at
  // 400.
  EXPECT_THAT(InsetRect(first), IsRect(900, 400, 100, 50));

  second.Object().SetSiblingIndex(0);
  engine.RunFrame();
  EXPECT_THAT(InsetRect(second), IsRect(800, 400, 200, 40));

  first.Object().Destroy();
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_THAT(InsetRect(second), IsRect(800, 460, 200, 40));
}

TEST_F(LayoutTest, NestedHeightsFollowWidthsInOneFrameAndThenRest) {
  RectTransform& card = AddRect(root, "Card", Docked(Edge::Top, 0));
  card.Object().Add<Column>(
      LineStyle{.padding = 50, .width = ChildSize::Fill, .height = ChildSize::Preferred});
  card.Object().Add<ContentFitter>(Fit::None, Fit::Preferred);
  SceneObject& row = AddRect(card.Object(), "Row").Object();
  row.Add<Row>(LineStyle{.width = ChildSize::Preferred, .height = ChildSize::Preferred});
  const auto& paragraph = AddRect(row, "Text").Object().Add<Paragraph>();

  screen.SetSize({300, 500});
  engine.RunFrame();
  // The card is as wide as the screen, 300, and its padding leaves 200. The paragraph is then
  // 10000 / 200 = 50 high, and the padding adds 100. All of this must settle in a single frame.
  EXPECT_FLOAT_EQ(card.Height(), 100 + 10000.0f / 200);

  const int measured = paragraph.measured;
  AddRect(root, "Unrelated").SetSize({5, 5});
  engine.RunFrame();
  // A change beside the card must not cause its contents to be measured again.
  EXPECT_EQ(paragraph.measured, measured);
}

TEST_F(LayoutTest, ControllersThatDisagreeStillComeToRest) {
  root.Add<Row>(LineStyle{.width = ChildSize::Fill});
  SceneObject& item = AddRect(root, "Item").Object();
  const auto& paragraph = item.Add<Paragraph>();
  // The row wants the item 300 wide and the fitter wants 1000. Neither may keep waking the other,
  // so the second frame measures nothing.
  item.Add<ContentFitter>(Fit::Preferred, Fit::None);
  screen.SetSize({300, 500});
  engine.RunFrame();
  const int measured = paragraph.measured;
  engine.RunFrame();
  EXPECT_EQ(paragraph.measured, measured);
}

TEST_F(LayoutTest, AnElementOverridesOnlyWhatItStates) {
  root.Add<Paragraph>();
  auto& element = root.Add<LayoutElement>(SizeWish{.preferred = 30}, SizeWish{.flexible = 2});
  EXPECT_EQ(MeasureLayout(root, kHorizontal).preferred, 30);
  // The element states no preferred height, so the paragraph's own 10000 / 1000 = 10 shows
  // through.
  EXPECT_EQ(MeasureLayout(root, kVertical).preferred, 10);
  element.SetEnabled(false);
  EXPECT_EQ(MeasureLayout(root, kHorizontal).preferred, 1000);
}

TEST_F(LayoutTest, AspectFittersFollowTheParent) {
  const std::pair<AspectMode, Vec2> cases[] = {{AspectMode::FitInParent, {400, 200}},
                                               {AspectMode::CoverParent, {1200, 600}},
                                               {AspectMode::HeightFromWidth, {400, 200}},
                                               {AspectMode::WidthFromHeight, {1200, 600}}};
  for (const auto& [mode, size] : cases) {
    const RectTransform& rect = AddRect(root, "Picture");
    rect.Object().Add<AspectFitter>(mode, 2.0f);
    // Here the parent has the ratio of 2 itself, so all modes agree. Only at 400 by 600 do they
    // part: a width of 400 gives a height of 200, a height of 600 gives a width of 1200.
    screen.SetSize({1000, 500});
    engine.RunFrame();
    screen.SetSize({400, 600});
    engine.RunFrame();
    EXPECT_EQ(rect.Size(), size);
  }
}

}  // namespace
}  // namespace vlmr
