/*
 * Opens a drop-down of twenty options with mouse and touch, and checks where its list appears, how
 * it closes and which values it announces. The fixture records each announced value, so a test can
 * tell silent changes from announced ones. The row sits near the bottom of the screen and has a
 * mask, so the list must open upwards and escape the clipping.
 */
#include "engine/ui/drop_down.h"

#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

class DropDownTest : public testing::TestWithParam<PointerDevice> {
 protected:
  DropDownTest() {
    game.Use(GetParam());
    row.Add<Mask>();
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i) options.push_back("Size " + std::to_string(i));
    dropDown.SetOptions(options);
    // Connected after the options are set, so the list of values holds nothing from the setup.
    dropDown.valueChanged.Connect(dropDown, [this](int value) { values.push_back(value); });
    game.RunFrames();
  }

  std::string Caption() const { return game.Object("Caption").Get<Text>()->GetText(); }

  GameDriver game;
  SceneObject& canvas = AddCanvas("Canvas").Object();
  SceneObject& row = AddRect(canvas, "Row", Anchored(anchor::kBottom, {0, 20}, {360, 64})).Object();
  DropDown& dropDown = AddDropDown(row, "Sizes", Stretched());
  std::vector<int> values;
};

TEST_P(DropDownTest, OpensOnScreenAtItsValueAndScrollsToTheOthers) {
  dropDown.SetValueWithoutNotify(12);
  game.Tap(dropDown);
  game.RunFor(0.3);
  EXPECT_GT(game.ScreenRect("Panel").y, game.ScreenPoint(dropDown).y);
  EXPECT_TRUE(game.CanTap("Option12"));
  // The list opens scrolled to option 12, which leaves option 7 out of view. Dragging up by 200
  // brings option 17 within reach.
  EXPECT_FALSE(game.CanTap("Option7"));
  game.Drag("Option14", game.ScreenPoint("Option14") + Vec2(0, 200));
  game.Tap("Option17");
  game.RunFor(0.3);
  EXPECT_THAT(values, ElementsAre(17));
  EXPECT_EQ(Caption(), "Size 17");
  EXPECT_FALSE(game.IsActive("DropDownList"));
}

TEST_P(DropDownTest, APressElsewhereOnlyClosesTheList) {
  Button& other = AddButton(canvas, "Other", Anchored(anchor::kTopLeft, {0, 0}, {64, 64}));
  // The press that closes the list is used up by it and must not also click what lies beneath.
  other.clicked.Connect(other, [] { ADD_FAILURE() << "The press went through"; });
  game.Tap(dropDown);
  game.Tap(game.ScreenPoint(other));
  EXPECT_FALSE(dropDown.IsOpen());
  EXPECT_TRUE(values.empty());
}

TEST_P(DropDownTest, TheListGoesWhenItsOwnerIsHidden) {
  Canvas& panel = row.Add<Canvas>();
  game.Tap(dropDown);
  panel.SetEnabled(false);
  game.RunFor(0.3);
  EXPECT_FALSE(game.IsActive("DropDownList"));
  panel.SetEnabled(true);
  game.Tap(dropDown);
  row.Destroy();
  game.RunFrames(2);
  EXPECT_FALSE(game.IsActive("DropDownList"));
}

TEST_P(DropDownTest, TheValueStaysAmongTheOptions) {
  dropDown.SetValue(99);
  // 99 was limited to 19, the last of twenty options. With two options left the value drops to 1,
  // without an announcement.
  dropDown.SetOptions({"a", "b"});
  EXPECT_EQ(Caption(), "b");
  dropDown.SetValue(-1);
  // The -1 before this already became 0, so setting 0 again changes nothing and is not announced.
  // Hence only 19 and 0 are heard.
  dropDown.SetValue(0);
  dropDown.SetOptions({});
  game.Tap(dropDown);
  EXPECT_FALSE(dropDown.IsOpen());
  EXPECT_THAT(values, ElementsAre(19, 0));
}

INSTANTIATE_TEST_SUITE_P(Devices, DropDownTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

}  // namespace
}  // namespace vlmr
