/*
 * Drives menu widgets with simulated taps and keys and checks what a player would notice: which
 * objects are active or tappable, which callbacks ran and in what order, and what texts, display
 * settings and fills show. The panel tests share a game driver, a canvas and a list of notes that
 * callbacks append to. Between input and check they run the game for a short while, because
 * popups, lists and fades need time to open or close. The last two tests build their own driver
 * and take no pointer device.
 */
#include <gmock/gmock.h>

#include "core/widgets/canvas_display_object.h"
#include "core/widgets/display_dropdowns.h"
#include "core/widgets/hv_toggle.h"
#include "core/widgets/int_text.h"
#include "core/widgets/loading_screen.h"
#include "core/widgets/popup_service.h"
#include "core/widgets/rect_helpers.h"
#include "engine/audio/sound_probe.h"
#include "engine/platform/display.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_down.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using enum PopupService::PopupType;

class Panels : public testing::TestWithParam<PointerDevice> {
 protected:
  Panels() { game.Use(GetParam()); }

  // The callback keeps its own copy of the text but only a pointer to the fixture, so it may run
  // many times but not after the fixture is gone.
  auto Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  // Declared before canvas so that the driver exists when that member's initializer adds to the
  // scene.
  GameDriver game;
  SceneObject& canvas = AddCanvas("Menu").Object();
  std::vector<std::string> notes;
};

// Runs each TEST_P twice, once per device. The empty first argument leaves the prefix off the test
// names.
INSTANTIATE_TEST_SUITE_P(, Panels, testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(Panels, APopupTakesOneAnswerAndHoldsOffOthersUntilItIsGone) {
  auto& popups = CreateObject("Popups").Add<PopupService>();
  popups.ShowPopup(TwoButton, false, "Leave the gallery?", "Leave", "Stay", Note("yes"),
                   Note("no"));
  game.RunFor(0.1);
  // The first tap settles the popup, so the tap on the other button right after it adds no note.
  game.Tap("NoButton");
  game.Tap("YesButton");
  // The answered popup is still closing here. This request is dropped, not queued, or a MessageBox
  // would be active below.
  popups.ShowPopup(OneButton, false, "Too soon.", "Good");
  EXPECT_THAT(notes, ElementsAre("no"));
  game.RunFor(0.25);
  EXPECT_FALSE(game.IsActive("MessageBox"));

  popups.ShowPopup(OneButton, false, "Below.", "Good");
  // Passing true puts this popup over the open one; passing false, as above, gives way to a popup
  // that is still there.
  popups.ShowPopup(OneButton, true, "Above.", "Good");
  game.RunFor(0.4);
  // Both boxes hold a YesButton, so the tap goes through activePopup to reach the upper one.
  game.Tap(*popups.activePopup->Object().Find("YesButton"));
  game.RunFor(0.25);
  EXPECT_EQ(game.Find<MessageBox>().messageText->GetText(), "Below.");
}

TEST_P(Panels, APopupOutlivesTheHelperThatShowedIt) {
  auto& helper = canvas.AddChild("Helper").Add<ShowTwoButtonPopupHelper>();
  helper.btn1Action.Connect(canvas, Note("first"));
  // The first pass leaves the helper alive and gives the single note. The second destroys it while
  // its popup is up: the popup must still take the tap and close, but without running btn1Action.
  for (const bool destroy : {false, true}) {
    helper.ShowTwoButtonPopup();
    if (destroy) helper.Object().Destroy();
    game.RunFor(0.4);
    game.Tap("YesButton");
    game.RunFor(0.25);
    EXPECT_FALSE(game.IsActive("MessageBox"));
  }
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_P(Panels, AHiddenCanvasKeepsItsButtonsActiveButOutOfReach) {
  AddButton(canvas, "Button", Centered({200, 64}));
  canvas.AddChild("Sprite");
  // Adding the component hides the canvas at once. The Button stays active though it can't be
  // tapped, while the plain Sprite child turns inactive.
  auto& panel = canvas.Add<CanvasDisplayObject>();
  panel.onEnable.Connect(canvas, Note("shown"));
  EXPECT_TRUE(game.IsActive("Button"));
  EXPECT_FALSE(game.CanTap("Button") || game.IsActive("Sprite"));
  panel.Enable();
  // Enabling twice must notify once.
  panel.Enable();
  EXPECT_TRUE(game.CanTap("Button") && game.IsActive("Sprite"));
  EXPECT_THAT(notes, ElementsAre("shown"));
}

TEST_P(Panels, AToggleAnswersThePrimaryButtonAndEnter) {
  HVToggle& toggle = AddToggle(canvas, "Toggle", Centered({112, 64}));
  toggle.onValueChanged.Connect(canvas, Note("changed"));
  toggle.onValueTrue.Connect(canvas, Note("on"));
  toggle.onValueFalse.Connect(canvas, Note("off"));
  game.Tap("Toggle");
  EXPECT_TRUE(game.IsActive("On") && !game.IsActive("Off"));
  EXPECT_EQ(TimesPlayed(toggle.pressSound), 1);
  game.TapKey(Key::Enter);
  // The event for the new value comes before onValueChanged, both for the tap that turns the
  // toggle on and for Enter, which turns it off.
  EXPECT_THAT(notes, ElementsAre("on", "changed", "off", "changed"));

  notes.clear();
  toggle.OnPointerClick({.button = MouseButton::Right});
  toggle.SetInteractable(false);
  game.Tap("Toggle");
  // The toggle is already off, so this changes nothing and notifies nobody.
  toggle.SetIsOn(false);
  toggle.SetIsOnWithoutNotifyHV(true);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(game.IsActive("On"));
}

TEST_P(Panels, TheDropDownsShowAndSetTheDisplay) {
  Display& display = Service<Display>();
  DropDown& sync = AddDropDown(canvas, "Sync", Centered({360, 64}, {0, 200}));
  // Set before the chooser is added, which must pick up the current count by itself.
  display.SetVerticalSyncCount(1);
  auto& syncChooser = sync.Object().Add<VSyncDropdown>();
  EXPECT_EQ(sync.Value(), 1);
  game.Tap("Sync");
  game.RunFor(0.3);
  game.Tap("Option2");
  EXPECT_EQ(display.VerticalSyncCount(), 2);
  // An index of -1 counts as 0: the list moves to its first entry and vertical sync goes off.
  syncChooser.OnValueChanged(-1);
  EXPECT_EQ(sync.Value(), 0);
  EXPECT_EQ(display.VerticalSyncCount(), 0);

  DropDown& sizes = AddDropDown(canvas, "Sizes", Centered({360, 64}));
  auto& sizeChooser = sizes.Object().Add<ResolutionDropdown>();
  EXPECT_EQ(sizes.Options().size(), display.Resolutions().size());
  EXPECT_FALSE(display.IsFullScreen());
  sizeChooser.OnValueChanged(0);
  EXPECT_TRUE(display.IsFullScreen());
}

TEST(LoadingScreen, ShowsItsAnimationOnlyWhileFullyUp) {
  GameDriver game;
  SceneObject& runner = CreateObject("Runner");
  SceneObject& object = AddCanvas("Loading").Object();
  auto& group = object.Add<CanvasGroup>();
  auto& screen = object.Add<LoadingScreen>(group, object.AddChild("Spinner"));
  // With a fade of one second, alpha equals the seconds passed, so half a second gives 0.5.
  screen.fadeDuration = 1;

  bool covered = false;
  const Routine fade = StartRoutine(runner, screen.FadeIn([&] { covered = true; }));
  game.RunFor(0.5);
  EXPECT_NEAR(group.Alpha(), 0.5, 0.03);
  EXPECT_FALSE(covered || game.IsActive("Spinner"));
  game.RunUntil([&] { return !fade.IsRunning(); }, 1);
  EXPECT_TRUE(covered && game.IsActive("Spinner"));

  StartRoutine(runner, screen.FadeOut());
  // The spinner goes as soon as the fade out starts, before a frame has run; the screen itself
  // stays active until the fade ends.
  EXPECT_FALSE(game.IsActive("Spinner"));
  game.RunUntil([&] { return !screen.IsActive(); }, 1.1);

  screen.Show();
  StartRoutine(runner, screen.FadeOut());
  // Showing the screen in the middle of a fade out must cancel the fade. Otherwise it would be
  // inactive after 1.1 seconds.
  screen.Show();
  game.RunFor(1.1);
  EXPECT_TRUE(screen.IsActive());
}

TEST(SmallWidgets, WriteNumbersAndFills) {
  GameDriver game;
  SceneObject& canvas = AddCanvas("Hud").Object();
  Text& text = AddText(canvas, "Count", "");
  // The helper adds its own 1 to the number it is given: 4 + 1 reads as 5.
  text.Object().Add<SetIntTextHelper>(1).SetIntAsText(4);
  EXPECT_EQ(text.GetText(), "5");
  IntVariable count(-7);
  text.Object().Add<IntTextSetter>(count);
  game.RunFrames();
  EXPECT_EQ(text.GetText(), "-7");

  Image& bar = AddImage(canvas, "Bar", Centered({200, 20}), kWhite);
  // The centre is at (640, 360), so the corner is at 640 - 100 and 360 - 10.
  EXPECT_EQ(RectTransformExtensions::GetWorldRect(RectOf(bar)), (Rect{540, 350, 200, 20}));
  auto& fill = bar.Object().Add<AnimateHorizontalFillAccessor>();
  // The order matters: "1" sets the origin to 1 first, so the text that isn't a plain number has
  // to bring it back to 0, not just leave it alone.
  for (const auto& [written, origin] : {std::pair("1", 1), {"1st", 0}, {"", 0}}) {
    fill.SetFillOrigin(written);
    EXPECT_EQ(bar.fillOrigin, origin);
  }
}

}  // namespace
}  // namespace vlmr
