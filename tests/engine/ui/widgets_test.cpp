/*
 * Exercises buttons, sliders, scroll views, opening panels and arrow keys through a simulated
 * pointer. Counted buttons share one counter, so a click that reaches the wrong button shows up as
 * well. Positions given to the driver are in pixels while widgets work in units, so distances
 * differ by 1.5 between the two. Tests often run for a fraction of a second before they check, to
 * let animations and scrolling finish.
 */
#include "engine/audio/sound_probe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/open_close_animation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/support/game_driver.h"
#include "tests/support/ui_matchers.h"

namespace vlmr {
namespace {

// On a screen of one and a half pixels to the unit, so that mixing the two up shows.
class WidgetsTest : public testing::TestWithParam<PointerDevice> {
 protected:
  WidgetsTest() { game.Use(GetParam()); }

  // Places each button in the middle of its parent, so two of them under the root overlap and the
  // later one lies in front.
  Button& AddCountedButton(SceneObject& parent, const std::string& name) {
    Button& button = AddButton(parent, name, Centered({200, 100}));
    button.clicked.Connect(button, [this] { ++clicks; });
    return button;
  }
  // 1000 units of rows in a window of 400.
  ScrollView& AddList(Axis axis = kVertical) {
    ScrollView& view = AddScrollView(root, "List", Centered({400, 400}), axis);
    SceneObject& content = view.Content().Object();
    content.Add<LineLayout>(axis, LineStyle{});
    // Ten rows of 100 or five columns of 200 both make 1000, which leaves 600 to scroll.
    for (int i = 0; i < (axis == kVertical ? 10 : 5); ++i) {
      AddCountedButton(content, fmt::format("Row{}", i));
    }
    game.RunFrames();
    return view;
  }

  GameDriver game{{.size = {1920, 1080}}};
  SceneObject& root = AddCanvas("Canvas").Object();
  int clicks = 0;
};

TEST_P(WidgetsTest, AButtonAnswersAPressAndClicksOnRelease) {
  const Button& button = AddCountedButton(root, "Ok");
  const SceneObject& face = button.Face().Object();
  // Just inside the corner. The face shrinks away from this point while pressed, yet the release
  // must still count as a click.
  const Vec2 edge = game.ScreenRect(button).Max() - 2.0f;
  game.Press(edge);
  game.RunFor(0.2);
  EXPECT_FLOAT_EQ(face.LocalScale().x, button.Look().pressedScale);
  EXPECT_EQ(button.Face().tint, button.Look().pressed);
  EXPECT_EQ(TimesPlayed(button.pressSound), 1);
  EXPECT_EQ(clicks, 0);
  game.Release();
  EXPECT_EQ(clicks, 1);

  // Released away from the button, so no click follows and the face returns to rest.
  game.Drag(button, Vec2(10, 10));
  game.RunFor(0.3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(face.LocalScale(), Vec3(1));
  EXPECT_EQ(button.Face().tint, kWhite);

  game.Tap(button);
  // Even a short tap must leave a visible shrink behind it.
  EXPECT_LT(face.LocalScale().x, 0.97f);
}

TEST_P(WidgetsTest, AButtonThatIsSwitchedOffStopsThePointerWithoutClicking) {
  AddCountedButton(root, "Behind");
  Button& button = AddCountedButton(root, "Ok");
  button.SetInteractable(false);
  // The disabled button still catches the tap; a click on the one behind it would raise the
  // counter.
  game.Tap(button);
  game.RunFor(0.2);
  EXPECT_EQ(button.Object().Get<DrawModifier>()->DrawAlpha(), button.Look().disabledAlpha);
  button.SetInteractable(true);
  // The button itself is on again, so from here only the group holds it back.
  root.Add<CanvasGroup>().interactable = false;
  game.Tap(button);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(TimesPlayed(button.pressSound), 0);
}

TEST_P(WidgetsTest, AButtonThatHidesItselfComesBackAtRest) {
  Button& button = AddCountedButton(root, "Ok");
  button.clicked.Connect(button, [&] { button.Object().SetActive(false); });
  game.Hold(button, 0.2);
  button.Object().SetActive(true);
  EXPECT_EQ(clicks, 1);
  // The button vanished while its face was shrunk, and must be back at full size without waiting
  // for a frame.
  EXPECT_EQ(button.Face().Object().LocalScale(), Vec3(1));
}

TEST_P(WidgetsTest, ASliderFollowsPressesAndDragsWithinItsRange) {
  Slider& slider = AddSlider(root, "Volume", Centered({436, 64}), 0, 10);
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.valueChanged.Connect(slider, [&](float value) { heard.push_back(value); });
  const Vec2 middle = game.ScreenPoint(slider);
  // 125 pixels are 83 units and a step is 40 units, so the tap lands 2.1 steps left of 5 and
  // rounds to 3. The knob then moves to the exact place of 3, 80 units or 120 pixels from the
  // middle.
  game.Tap(middle + Vec2(-125, 40));
  EXPECT_NEAR(game.ScreenPoint("Knob").x, middle.x - 120, 0.1f);
  game.Drag("Knob", middle + Vec2(900, 300), 1);
  slider.SetValueWithoutNotify(-4);
  EXPECT_EQ(slider.Value(), 0);
  slider.SetInteractable(false);
  game.Tap(middle);
  // Each whole value is heard once, and the drag past the end stops at 10. The silent change and
  // the tap on the disabled slider add nothing.
  EXPECT_THAT(heard, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_P(WidgetsTest, ADragFromAButtonScrollsWithoutClickingIt) {
  const ScrollView& view = AddList();
  EXPECT_EQ(view.NormalizedPosition(), 1);
  EXPECT_FALSE(game.CanTap("Row5"));
  // 450 pixels are 300 units; the content may lag a little behind the finger, hence 290 with some
  // tolerance. Row 5, at 500 to 600, is then in view.
  game.Drag("Row3", game.ScreenPoint("Row3") + Vec2(0, 450), 1);
  game.RunFor(1);
  EXPECT_NEAR(view.Content().AnchoredPosition().y, 290, 12);
  EXPECT_EQ(clicks, 0);
  game.Tap("Row5");
  EXPECT_EQ(clicks, 1);
}

TEST_P(WidgetsTest, AFlickCoastsToTheEndAndAPullSpringsBack) {
  const ScrollView& view = AddList(kHorizontal);
  game.Swipe("Row1", {-300, 0});
  // The swipe itself moves 200 of the 600 units, so the rest of the way must come from coasting.
  EXPECT_LT(view.NormalizedPosition(), 0.5f);
  game.RunFor(3);
  EXPECT_EQ(view.Content().AnchoredPosition().x, -600);
  EXPECT_EQ(view.velocity, Vec2(0, 0));

  game.Press(view);
  game.MoveTo(game.ScreenPoint(view) - Vec2(600, 0), 0.3);
  // Pulling 400 units beyond the end moves the content by only about 130, and it springs back on
  // release.
  EXPECT_NEAR(view.Content().AnchoredPosition().x, -730, 15);
  game.Release();
  game.RunFor(2);
  EXPECT_EQ(view.Content().AnchoredPosition().x, -600);
}

INSTANTIATE_TEST_SUITE_P(Devices, WidgetsTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

using MouseWidgetsTest = WidgetsTest;

TEST_P(MouseWidgetsTest, TheWheelAndCodeScrollWithinRange) {
  ScrollView& view = AddList();
  game.Scroll(view, {0, -2});
  game.RunFor(1);
  EXPECT_NEAR(view.Content().AnchoredPosition().y, 160, 0.01f);

  AddCountedButton(view.Content().Object(), "Fresh");
  // The new row has not been through a frame yet, but the end must already include it: 1100 - 400
  // = 700. The wheel cannot go beyond that.
  view.SetNormalizedPosition(0);
  game.Scroll(view, {0, -2});
  game.RunFor(0.1);
  EXPECT_EQ(view.Content().AnchoredPosition().y, 700);
  game.Press("Fresh", MouseButton::Right);
  game.Release();
  EXPECT_EQ(clicks, 0);
}

TEST_P(MouseWidgetsTest, APanelTurnsRoundMidwayAndKeepsItsPose) {
  RectTransform& panel = AddRect(root, "Panel", Centered({400, 300}, {10, 20}));
  panel.Object().SetActive(false);
  AddCountedButton(panel.Object(), "Ok");
  auto& animation = panel.Object().Add<OpenCloseAnimation>(OpenCloseStyle{.offset = {0, -40}});
  // Turns round after two frames each time, before the movement is over. Five toggles end open,
  // and the panel must then rest exactly where it was placed, without drift from the interrupted
  // movements.
  for (int i = 0; i < 5; ++i) {
    animation.Toggle();
    EXPECT_EQ(animation.IsOpen(), i % 2 == 0);
    game.RunFrames(2);
    EXPECT_LT(panel.AnchoredPosition().y, 20);
  }
  game.RunFor(0.3);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(10, 20));
  EXPECT_EQ(panel.Object().LocalScale(), Vec3(1));

  animation.Close();
  // Tapped while the panel is closing. The final count of one shows that this tap did nothing.
  game.Tap("Ok");
  game.RunFor(0.3);
  EXPECT_FALSE(game.IsActive("Panel"));
  // Activating the object directly also starts the opening, from fully transparent.
  panel.Object().SetActive(true);
  EXPECT_EQ(panel.Object().Get<CanvasGroup>()->Alpha(), 0);
  game.RunFor(0.3);
  game.Tap("Ok");
  EXPECT_EQ(clicks, 1);
}

TEST_P(MouseWidgetsTest, AFlashClosesByItself) {
  SceneObject& flash = AddRect(root, "Flash").Object();
  auto& animation = flash.Add<OpenCloseAnimation>(OpenCloseStyle{.holdSeconds = 0.1f});
  // The second round shows that a flash which has hidden itself can be played again.
  for (int i = 0; i < 2; ++i) {
    animation.Replay();
    game.RunFor(0.3);
    EXPECT_TRUE(animation.IsOpen());
    game.RunFor(0.4);
    EXPECT_FALSE(flash.IsActiveSelf());
  }
}

// The alias gives the same fixture a second suite name, so these tests run with the mouse only.
INSTANTIATE_TEST_SUITE_P(Mouse, MouseWidgetsTest, testing::Values(PointerDevice::Mouse));

TEST_P(WidgetsTest, TheArrowKeysLeadAmongTheControlsThatAFingerCouldReach) {
  const auto addAt = [this](const std::string& name, Vec2 position) -> Button& {
    Button& button = AddCountedButton(root, name);
    RectOf(button).SetAnchoredPosition(position);
    return button;
  };
  addAt("Start", {-400, 0});
  addAt("Locked", {-150, 0}).SetInteractable(false);
  addAt("Covered", {100, 0});
  // Hides the middle button completely, so a finger could not reach it and the arrow keys must
  // pass over it.
  AddImage(root, "Cover", Centered({220, 120}, {100, 0}), kWhite);
  const Button& far = addAt("Far", {400, 0});
  const Slider& slider = AddSlider(root, "Slider", Centered({300, 64}, {400, -200}), 0, 10);
  const auto type = [this](std::initializer_list<Key> keys) {
    for (const Key key : keys) game.TapKey(key);
    game.RunFor(0.3);
  };

  game.Tap("Start");
  type({Key::Enter});
  EXPECT_EQ(clicks, 1) << "Enter does not repeat a tap";
  type({Key::Right, Key::Enter});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(far.Face().tint, far.Look().hovered);
  // Down leads to the slider, where left and right change the value instead of moving on: 0 + 1 +
  // 1 - 1 = 1.
  type({Key::Down, Key::Right, Key::Right, Key::Left});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(far.Face().tint, far.Look().normal);

  type({Key::Up});
  AddImage(root, "Popup", Stretched(), kWhite);
  // Up led back to the far button, but the popup now covers it, so Enter must not click it.
  type({Key::Enter});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace vlmr
