/*
 * Drives an endless list of seven items by drag, swipe, wheel and code, in both directions, and
 * checks which item ends up where. The fixture names each view after the item bound to it, so
 * tests can look items up by name although the views are reused. OffsetOf turns a position on
 * screen into a distance along the list's axis, which lets the same numbers serve rows and
 * columns.
 */
#include "engine/ui/looping_list.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

// The item size of 200 plus the gap of 40.
constexpr float kPitch = 240;

class LoopingListTest : public testing::TestWithParam<std::tuple<PointerDevice, Axis>> {
 protected:
  LoopingListTest() {
    game.Use(std::get<PointerDevice>(GetParam()));
    // Connected before the count is set, so that the first views get their names too.
    list.itemBound.Connect(
        list, [](SceneObject& view, int item) { view.SetName("Item" + std::to_string(item)); });
    list.SetCount(7);
    list.JumpTo(0);
    game.RunFrames();
  }

  SceneObject& BuildView(SceneObject& view) {
    RectOf(view).Place(Stretched());
    // Asks the list for the item at the time of the click. A number stored here would go stale
    // once the view is bound to another item.
    AddButton(view, "Button", Stretched()).clicked.Connect(view, [this, &view] {
      tapped.push_back(list.ItemOf(view).value());
    });
    return view;
  }

  // From the middle of the list, towards the later items.
  float OffsetOf(const char* item) const { return Dot(game.ScreenPoint(item) - middle, onward); }

  GameDriver game;
  const Axis axis = std::get<Axis>(GetParam());
  // Screen y points up while a vertical list runs down.
  const Vec2 onward = axis == kHorizontal ? Vec2(1, 0) : Vec2(0, -1);
  const Vec2 middle{640, 360};
  SceneObject& viewport =
      AddRect(AddCanvas("Canvas").Object(), "List", Centered({700, 700})).Object();
  LoopingList& list = viewport.Add<LoopingList>(
      axis, 200, 40, Template<>("View", [this](auto& view) -> auto& { return BuildView(view); }));
  std::vector<int> tapped;
};

TEST_P(LoopingListTest, FollowsADragPastTheFirstItemThenSnapsAndTakesATap) {
  EXPECT_NEAR(OffsetOf("Item6"), -kPitch, 0.1f);
  game.Press(middle);
  game.MoveTo(middle + onward * 200.0f, 0.3);
  game.RunFor(0.3);
  // Holding still before the release takes the speed out of the drag. Item 6 is then at 200 - 240
  // = -40, nearer the middle than item 0, so the list snaps to it.
  EXPECT_NEAR(OffsetOf("Item0"), 200, 15);
  game.Release();
  game.RunFor(1);
  EXPECT_NEAR(OffsetOf("Item6"), 0, 0.1f);
  game.Tap("Item5/Button");
  EXPECT_THAT(tapped, ElementsAre(5));
}

TEST_P(LoopingListTest, ASwipeCarriesOnAndTheWheelStepsOneItem) {
  game.Swipe(middle, onward * -200.0f);
  ASSERT_TRUE(game.RunUntil([&] { return list.IsAtRest(); }, 3));
  const int item = list.CenterItem().value();
  // The swipe alone covers 200, less than one pitch, so reaching item 2 proves that the list
  // coasted on.
  EXPECT_GE(item, 2);
  // Five quarter notches in quick succession must add up to one step, not five.
  for (int i = 0; i < 5; ++i) game.Scroll(middle, {0, -0.25f});
  game.RunFor(1);
  EXPECT_EQ(list.CenterItem(), item + 1);
}

TEST_P(LoopingListTest, SpinsOnAFewViewsAndGlidesToAnItemWithoutTurningBack) {
  list.decelerationRate = 0;
  list.SetVelocity(5000);
  game.RunFor(2);
  EXPECT_EQ(list.Velocity(), 5000);
  // At 5000 a second the list has passed some forty items by now, on four views at most.
  EXPECT_LE(viewport.ChildCount(), 4);

  int done = 0;
  // Item numbers wrap round: -4 is item 3 of seven.
  list.SmoothScrollTo(-4, 1, [&] { ++done; });
  game.RunUntil([&] { return done > 0 || list.Velocity() < 0; }, 1.1);
  ASSERT_EQ(done, 1) << "It turned back";
  game.RunFor(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(OffsetOf("Item3"), 0, 0.1f);
}

TEST_P(LoopingListTest, JumpsToTheStartAndCopesWithFewItems) {
  list.snapping = false;
  list.JumpTo(2, kListStart);
  // The list starts at -350 and half an item is 100.
  EXPECT_NEAR(OffsetOf("Item2"), -250, 0.1f);
  list.SetCount(1);
  EXPECT_FALSE(game.IsActive("Item2"));
  list.SetCount(0);
  bool done = false;
  list.SmoothScrollTo(3, 0, [&] { done = true; });
  game.Swipe(middle, onward * 100.0f);
  // Even an empty list must report the end of a scroll, or the caller would wait for good.
  EXPECT_TRUE(done);
  EXPECT_FALSE(game.IsActive("Button"));
}

INSTANTIATE_TEST_SUITE_P(Devices, LoopingListTest,
                         testing::Values(std::tuple(PointerDevice::Mouse, kHorizontal),
                                         std::tuple(PointerDevice::Touch, kHorizontal),
                                         std::tuple(PointerDevice::Touch, kVertical)));

// Both fingers move by 100 together. Adding up their movements would shift the list by 200.
TEST_P(LoopingListTest, TwoFingersDoNotMoveItTwiceAsFar) {
  for (int step = 0; step <= 5; ++step) {
    for (const int finger : {1, 2}) {
      const Vec2 place = middle + onward * static_cast<float>(20 * step + 30 * finger);
      TheInput().Post(
          FingerChanged{finger, step == 0 ? FingerPhase::Down : FingerPhase::Moved, place});
    }
    game.RunFrames();
  }
  EXPECT_NEAR(OffsetOf("Item0"), 100, 25);
}

}  // namespace
}  // namespace vlmr
