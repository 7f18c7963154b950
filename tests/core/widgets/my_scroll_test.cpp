/*
 * Tests a horizontal scroller, helpers that adjust a scroll view's speed, and buttons that are
 * dragged to reorder them. Most tests feed pointer input through the game driver and then read the
 * row's offset and the scroller's velocity; one calls the pointer handlers directly to control
 * each step. The scroller tests run with mouse and touch alike. Input is given in pixels and
 * offsets in units, so distances halve on the way, and a negative offset or velocity means that
 * the row moves left.
 */
#include "core/widgets/my_scroll.h"

#include <gtest/gtest.h>

#include "core/buttons/button_hv_better_2d.h"
#include "core/buttons/pass_drag.h"
#include "core/widgets/horizontal_dragable_button.h"
#include "core/widgets/scroll_adjusters.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// A row of 3280 units in a viewport of 1280, on a screen with two pixels to the unit.
class WallScroller : public testing::TestWithParam<PointerDevice> {
 protected:
  WallScroller() {
    game.Use(GetParam());
    CreateMainCamera();
    RectTransform& canvas = RectOf(AddCanvas("Menu"));
    RectTransform& viewport = AddRect(canvas.Object(), "Viewport");
    viewport.SetPivot(anchor::kLeft);
    auto& content = AddRect(viewport.Object(), "Content", Anchored(anchor::kLeft, {}, {10, 10}));
    row = AddRect(viewport.Object(), "Row", Anchored(anchor::kLeft, {}, {3280, 400}));
    scroll = viewport.Object().Add<MyScroll>(canvas, viewport, content);
    // The content is a mere 10 by 10 rect; the row to be watched is attached as a follower and
    // moves with the scroller.
    scroll->followers = {row};

    SceneObject& icon = AddImage(row->Object(), "Icon", Slot(500), kWhite).Object();
    icon.Add<ButtonHVBetter2D>().onClick.Connect(*scroll, [this] { ++clicks; });
    // Hands the drags that begin on the icon to the scroller, which the Plain button goes without.
    icon.Add<PassDrag>().passToBehaviour = scroll;
    AddButton(row->Object(), "Plain", Slot(900)).clicked.Connect(*scroll, [this] { ++clicks; });
    AddRect(row->Object(), "Far", Slot(2000));
    // Lets the layout settle before a test reads positions or presses anything.
    game.RunFrames(2);
  }

  static Placement Slot(float x) { return Anchored(anchor::kLeft, {x, 0}, {200, 200}); }
  float RowX() const { return row->Object().LocalPosition().x; }

  GameDriver game{{.size = {2560, 1440}}};
  Handle<RectTransform> row;
  Handle<MyScroll> scroll;
  int clicks = 0;
};

INSTANTIATE_TEST_SUITE_P(, WallScroller,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(WallScroller, ADragFromAButtonScrollsWithoutClicking) {
  // A plain button keeps the first stretch, before the drag is recognised, from the scroller.
  for (const auto& [button, slack] : {std::pair("Icon", 0.01), {"Plain", 20}, {"Plain", 20}}) {
    // Back to the start of the row; the position is called vertical although the row runs
    // sideways.
    scroll->SetVerticalNormalizedPosition(0);
    game.Press(button);
    game.MoveTo(game.ScreenPoint(button) - Vec2(600, 0), 0.3);
    // 600 pixels to the left are 300 units.
    EXPECT_NEAR(RowX(), -300, slack) << button;
    game.Release();
    EXPECT_LT(scroll->velocity, 0) << button;
    // Ends the coasting, which would otherwise carry into the next round.
    scroll->velocity = 0;
  }
  EXPECT_EQ(clicks, 0);
  game.Tap("Icon");
  game.Tap("Plain");
  EXPECT_EQ(clicks, 2);
}

TEST_P(WallScroller, AFlickCoastsUntilAPressOrTheEnd) {
  game.Swipe({2000, 100}, {-120, 0});
  const float flung = scroll->velocity;
  game.RunFor(1);
  // The coast keeps about 87% of its speed over one second.
  EXPECT_NEAR(scroll->velocity / flung, 0.87, 0.01);
  game.Tap({2000, 100});
  EXPECT_EQ(scroll->velocity, 0);

  game.Swipe({2000, 100}, {-400, 0});
  game.RunUntil([&] { return scroll->velocity == 0; }, 5);
  // The row can move by 3280 - 1280 = 2000 units, and the coast stops exactly there.
  EXPECT_EQ(RowX(), -2000);
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_P(WallScroller, AShortFlickIsAveragedOverFourStepsAndASecondFingerTakesOver) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->OnPointerDown({.pointerId = 0, .position = {2000, 0}});
  scroll->OnPointerDown({.pointerId = 1, .position = {100, 0}});
  // The second finger has taken over by now, so this move of the first one has no effect.
  scroll->OnDrag({.pointerId = 0, .position = {1900, 0}});
  scroll->OnPointerUp({.pointerId = 1, .position = {116, 0}});
  // Half-way is -1000, and the second finger's 16 pixels to the right add 8 units.
  EXPECT_FLOAT_EQ(RowX(), -992);
  // The 8 units are averaged over four steps, though there was a single one.
  EXPECT_FLOAT_EQ(scroll->velocity, 2);
}

TEST_P(WallScroller, TheWheelPushesTheRowOrStopsIt) {
  scroll->scrollSensitivity = 3;
  game.Scroll({2000, 100}, {0, -2});
  // Two notches times the sensitivity of 3; the tolerance leaves room for the slowing since.
  EXPECT_NEAR(scroll->velocity, -6, 0.1);
  game.Scroll({2000, 100}, {0, 1});
  // A notch against the motion stops the row instead of taking 3 off its speed.
  EXPECT_EQ(scroll->velocity, 0);
}

TEST_P(WallScroller, ASmoothScrollCentresItsTargetAndAResizeClampsIt) {
  scroll->SmoothScrollToChild(row->Object(), 2, 0.5f);
  game.RunFor(0.6);
  // Child 2 stands at 2000, and half the viewport is 640, so this offset puts it in the middle.
  EXPECT_FLOAT_EQ(RowX(), 640 - 2000);

  FloatVariable destination(100);
  scroll->smoothScrollDestination = destination;
  scroll->SmoothScrollToChild({.duration = 0.2f, .delay = 0.5f});
  game.RunFor(0.4);
  // The delay of 0.5 has not passed, so the row has not moved yet.
  EXPECT_FLOAT_EQ(RowX(), 640 - 2000);
  game.RunFor(0.4);
  // The variable's 100 is centred too, at 640 - 100. This lies beyond the row's start, so a smooth
  // scroll is not clamped.
  EXPECT_FLOAT_EQ(RowX(), 540);

  int changes = 0;
  scroll->onValueChanged.Connect(*scroll, [&] { ++changes; });
  scroll->viewport->SetSizeDelta({-100, 0});
  game.RunFrames(3);
  // The resize brings the offset back into range and reports it once.
  EXPECT_EQ(RowX(), 0);
  EXPECT_EQ(changes, 1);

  scroll->SmoothScrollToChild(row->Object(), 2, 0.5f);
  // There is no child 3, but the call still cancels the scroll begun just before, so the row stays
  // at 0.
  scroll->SmoothScrollToChild(row->Object(), 3, 0.5f);
  game.RunFor(0.6);
  EXPECT_EQ(RowX(), 0);
}

TEST(ScrollAdjusters, ClampTheCoastAndDriftUnlessHeld) {
  GameDriver game;
  SceneObject& credits = AddRect(AddCanvas("Menu").Object(), "Credits").Object();
  auto& view =
      credits.Add<ScrollView>(AddRect(credits, "Roll", Docked(Edge::Top, 4000)), kVertical);
  auto& clamp = view.Object().Add<ClampScrollVelocity>(Vec2(50, 2000));
  // Speeds under 50 become zero and those over 2000 are cut to it, with the sign kept; between
  // them nothing changes.
  for (const auto& [before, after] : {std::pair(-30, 0), {-3000, -2000}, {500, 500}}) {
    view.velocity.x = before;
    clamp.Update();
    EXPECT_EQ(view.velocity.x, after);
  }

  view.Object().Add<AutoScroll>(60);
  game.RunFor(1);
  game.Hold("Credits", 2);
  game.RunFor(1);
  // Two free seconds at 60 units give 120; the two seconds of holding add nothing.
  EXPECT_NEAR(view.Content().AnchoredPosition().y, 120, 5);
}

TEST(HorizontalDragableButton, TradesPlacesWithEachNeighbourItPasses) {
  GameDriver game;
  game.Use(PointerDevice::Touch);
  SceneObject& row = AddCanvas("Row").Object();
  int drops = 0;
  for (const char* name : {"A", "B", "C"}) {
    // The child count is read before the image is added, so the slots lie at 0, 100 and 200.
    const Placement slot = Centered({100, 100}, {100.0f * row.ChildCount(), 0});
    auto& button = AddImage(row, name, slot, kWhite).Object().Add<HorizontalDragableButton>();
    button.snapBackToOriginalPosTime = 0.3f;
    button.leftMarginBeforeSwap = 50;
    button.onEndDragEvent.Connect(row, [&] { ++drops; });
  }
  const auto expectOrder = [&](std::string_view order) {
    // Longer than the 0.3 seconds of snapping back, so the buttons rest in their slots when
    // measured.
    game.RunFor(0.4);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(row.Child(i).Name(), order.substr(i, 1));
      EXPECT_NEAR(row.Child(i).Position().x, 640 + 100 * i, 0.01);
    }
  };

  game.Drag("A", {1100, 360});
  expectOrder("BCA");
  game.Press("C");
  // C, now in the middle slot at 740, first goes left and then right past A at 840.
  game.MoveTo({660, 360}, 0.05);
  game.MoveTo({900, 360}, 0.1);
  game.Release();
  expectOrder("BAC");
  // Each of the two drags reports its end once, however many places were traded.
  EXPECT_EQ(drops, 2);
}

}  // namespace
}  // namespace vlmr
