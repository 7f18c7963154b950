/*
 * Lays out small rect trees in a 300 by 200 root and checks the sizes and places that the size
 * fitters and the flexible grid give them. Sizes come from a LayoutElement that states a wish,
 * from neighbours, parents or children, or from the grid's division of its area. Layout takes
 * effect when the engine runs a frame, so the Cell and SizeOf helpers run one before they measure.
 * Code that reads a rect directly relies on an earlier helper call for that.
 */
#include "core/layout/flexible_grid_layout.h"
#include "core/layout/size_fitters.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/ui_matchers.h"

namespace vlmr {
namespace {

using FitType = FlexibleGridLayout::FitTypeEnum;

class LayoutFittersTest : public testing::Test {
 protected:
  static SceneObject& AddWishing(SceneObject& parent, Vec2 preferred) {
    SceneObject& object = AddRect(parent, "Item").Object();
    object.Add<LayoutElement>(SizeWish{.preferred = preferred.x},
                              SizeWish{.preferred = preferred.y});
    return object;
  }
  FlexibleGridLayout& AddGrid(FitType type, int children) {
    SceneObject& object = AddRect(root, "Grid").Object();
    // The cells start at 1 by 1, so a cell that the grid never placed can be told by its size.
    for (int i = 0; i < children; ++i) AddRect(object, "Cell", Centered({1, 1}));
    auto& grid = object.Add<FlexibleGridLayout>(type);
    grid.fitX = grid.fitY = true;
    return grid;
  }
  Rect Cell(const FlexibleGridLayout& grid, int index) {
    engine.RunFrame();
    return InsetRect(RectOf(grid.Object().Child(index)));
  }
  Vec2 SizeOf(SceneObject& object) {
    engine.RunFrame();
    return RectOf(object).Size();
  }

  LogCapture log;
  ManualTimeSource time;
  // The engine holds a pointer to the time source, so time is declared first and destroyed after
  // it.
  Engine engine{{.time = &time}};
  SceneObject& root = RectOf(CreateObject("Root")).Place(Centered({300, 200})).Object();
};

TEST_F(LayoutFittersTest, NeighbourAndParentFittersNeverGoBelowTheirOwnWish) {
  SceneObject& item = AddWishing(root, {40, 90});
  auto& neighbours = item.Add<NeighbourSizeFitter>(true, false);
  // Alone, the item gets its own wish of 40 in width. Height is not fitted, so it stretches over
  // the parent's 200.
  EXPECT_EQ(SizeOf(item), Vec2(40, 200));
  EXPECT_EQ(RectOf(item).AnchorMax(), Vec2(0, 1));

  AddWishing(root, {70, 10});
  neighbours.SetVerticalFit(true);
  // Each axis takes the larger wish: 70 over 40 in width, 90 over 10 in height.
  EXPECT_EQ(SizeOf(item), Vec2(70, 90));

  SceneObject& child = AddWishing(item, {60, 20});
  child.Add<ParentSizeFitter>(true, true);
  // The child's 60 beats the parent's wish of 40, though the parent is really 70 wide; in height
  // the parent's 90 beats 20.
  EXPECT_EQ(SizeOf(child), Vec2(60, 90));
}

TEST_F(LayoutFittersTest, ChildFitterReportsItsLargestChildToTheGroupAroundIt) {
  root.Add<Row>(LineStyle{.align = anchor::kLeft, .width = ChildSize::Preferred});
  SceneObject& holder = AddRect(root, "Holder").Object();
  holder.Add<ChildSizeFitter>(false, true);
  EXPECT_EQ(SizeOf(holder), Vec2(0, 0));
  AddWishing(holder, {30, 80});
  AddWishing(holder, {50, 20});
  // The width and the height may come from different children: 50 from the second, 80 from the
  // first.
  EXPECT_EQ(SizeOf(holder), Vec2(50, 80));
}

TEST_F(LayoutFittersTest, OnlyThePreferredSizeIsCapped) {
  auto& wishes = root.Add<LayoutElement>(SizeWish{450, 520}, SizeWish{.preferred = 520});
  auto& fitter = root.Add<MyContentSizeFitter>(Fit::Preferred, Fit::Preferred);
  fitter.useMaxWidth = true;
  // The cap of 400 even goes below the minimum of 450. The height has no cap switched on and keeps
  // 520.
  EXPECT_EQ(SizeOf(root), Vec2(400, 520));
  fitter.SetFit(kHorizontal, Fit::Min);
  // Fitting to the minimum ignores the cap.
  EXPECT_EQ(SizeOf(root).x, 450);
  fitter.useMaxHeight = true;
  wishes.SetWish(kVertical, {.preferred = 300});
  EXPECT_EQ(SizeOf(root).y, 300);
}

TEST_F(LayoutFittersTest, GridCountsRowsAndColumns) {
  const struct {
    FitType type;
    int children, rows, columns;
  } cases[] = {{FitType::Uniform, 5, 3, 3},       {FitType::Height, 5, 3, 2},
               {FitType::Width, 5, 2, 3},         {FitType::Width, 7, 3, 3},
               {FitType::FixedColumns, 10, 3, 4}, {FitType::FixedRows, 10, 4, 3}};
  for (const auto& expected : cases) {
    FlexibleGridLayout& grid = AddGrid(expected.type, expected.children);
    grid.SetRows(4);
    grid.SetColumns(4);
    engine.RunFrame();
    EXPECT_EQ(Vec2i(grid.Rows(), grid.Columns()), Vec2i(expected.rows, expected.columns));
  }
}

TEST_F(LayoutFittersTest, GridPlacesItsCells) {
  FlexibleGridLayout& spaced = AddGrid(FitType::Uniform, 4);
  spaced.Object().Child(1).SetActive(false);
  spaced.spacing = {10, 20};
  spaced.padding = {4, 6, 8, 12};
  spaced.centerOutlineLastRow = true;
  // The inactive child takes no cell. Width is (300 - 4 - 6 - 10) / 2 = 140 and height (200 - 8 -
  // 12 - 20) / 2 = 80, so the second cell starts at 4 + 140 + 10 = 154.
  EXPECT_THAT(Cell(spaced, 2), IsRect(154, 12, 140, 80));
  // The single cell of the last row is centred in the padded width: 4 + (290 - 140) / 2 = 79.
  EXPECT_THAT(Cell(spaced, 3), IsRect(79, 112, 140, 80));

  FlexibleGridLayout& endsEarly = AddGrid(FitType::Uniform, 5);
  endsEarly.centerOutlineLastRow = true;
  // Five children make three rows of three with the last one empty, so the half-filled second row
  // is not centred.
  EXPECT_EQ(Cell(endsEarly, 3).x, 0);

  FlexibleGridLayout& square = AddGrid(FitType::Uniform, 4);
  square.squareTiles = true;
  // Squares take the shorter side, 100, but keep the column step of 150.
  EXPECT_THAT(Cell(square, 3), IsRect(150, 100, 100, 100));
  RectOf(root).SetSize({200, 300});
  EXPECT_THAT(Cell(square, 3), IsRect(100, 150, 100, 100));

  square.Object().Add<LayoutElement>(SizeWish{.preferred = 80});
  RectOf(root).SetSize({0, 300});
  // Without any width of its own, the grid divides its preferred 80 by two columns.
  EXPECT_EQ(Cell(square, 0).width, 40);
}

TEST_F(LayoutFittersTest, GridWithoutLinesOrWithAnUnknownTypePlacesNothing) {
  for (const FitType type : {FitType::FixedColumns, FitType::FixedRows}) {
    // Neither count was set here, so the cells stay as they were, and no error is logged.
    EXPECT_EQ(Cell(AddGrid(type, 3), 0).Size(), Vec2(1, 1));
  }
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(Cell(AddGrid(static_cast<FitType>(9), 3), 0).Size(), Vec2(1, 1));
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace vlmr
