/*
 * Drives the button components with a simulated pointer, each test once with a mouse and once by
 * touch. Note ties a signal to a word, and Story returns the words gathered since its last call
 * and clears them, so a comparison checks which responses came and in what order. Leave takes the
 * pointer off the icon and gives the button time to return to its normal look.
 */
#include <gtest/gtest.h>

#include "core/buttons/button_3d.h"
#include "core/buttons/button_hv_better_2d.h"
#include "core/buttons/click_detection.h"
#include "core/buttons/hover_widgets.h"
#include "core/buttons/pass_drag.h"
#include "engine/input/collider.h"
#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// Counts presses and releases apart from the drag distance, so that a test can tell a whole
// gesture passed on from a mere drag.
struct Scroller : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  void OnDrag(const PointerEvent& event) override { way += event.delta.x; }
  int downs = 0, ups = 0;
  float way = 0;
};

class ButtonsTest : public testing::TestWithParam<PointerDevice>, public Trackable {
 protected:
  ButtonsTest() {
    game.Use(GetParam());
    game.RunFrames();
  }
  void Note(auto& signal, const char* word) {
    signal.Connect(*this, [this, word] { _story += word + std::string(" "); });
  }
  std::string Story() { return std::exchange(_story, {}); }
  ButtonHVBetter2D& AddNotedButton(SceneObject& object) {
    auto& button = object.Add<ButtonHVBetter2D>();
    Note(button.onSelected, "select");
    Note(button.onPressed, "press");
    Note(button.onClick, "click");
    Note(button.onReleased, "release");
    Note(button.onDeselected, "deselect");
    return button;
  }
  void Leave() {
    game.MoveTo(outside);
    game.RunFor(0.2);
  }

  // Comes before the objects below, which are created in the scene it runs. The constructor's body
  // then runs the first frames with all of them in place.
  GameDriver game;
  SceneObject& row = AddRect(AddCanvas("Canvas").Object(), "Row").Object();
  Image& image = AddImage(row, "Icon", Centered({200, 200}), kWhite);
  SceneObject& icon = image.Object();
  const Vec2 outside{20, 20};

 private:
  std::string _story;
};

INSTANTIATE_TEST_SUITE_P(, ButtonsTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(ButtonsTest, ATapRunsEachResponseOnceEvenWhileTimeStandsStill) {
  ButtonHVBetter2D& button = AddNotedButton(icon);
  Note(ButtonHVBetter2D::Global().onClickGlobal, "global");
  button.applyScale = true;
  button.scaleTarget = icon;
  button.pressedScale = Vec3(0.5f);
  // With time stopped, the color and the scale must still reach their targets within the 0.2
  // seconds below.
  Time().SetScale(0);

  game.Press(icon);
  game.RunFor(0.2);
  EXPECT_EQ(image.GetColor(), button.pressedColor);
  EXPECT_EQ(icon.LocalScale(), button.pressedScale);
  game.Release();
  Leave();
  EXPECT_EQ(Story(), "select press click global release deselect ");
  EXPECT_EQ(image.GetColor(), button.normalColor);
  EXPECT_EQ(icon.LocalScale(), Vec3(1));

  // A press let go outside is no click, and the deselection comes before the release.
  game.Drag(icon, outside);
  EXPECT_EQ(Story(), "select press deselect release ");
}

TEST_P(ButtonsTest, OnAPhoneNoDeselectionIsRaised) {
  // This flag decides, not the pointer: in the mouse run too, the button stays selected after the
  // pointer has left, though its color goes back to normal.
  Service<Desktop>().isMobile = true;
  const ButtonHVBetter2D& button = AddNotedButton(icon);
  game.Tap(icon);
  Leave();
  EXPECT_EQ(Story(), "select press click release ");
  EXPECT_TRUE(button.IsSelected());
  EXPECT_EQ(image.GetColor(), button.normalColor);
}

TEST_P(ButtonsTest, AButtonThatLocksItselfWorksAgainOnceUnlocked) {
  ButtonHVBetter2D& button = AddNotedButton(icon);
  // The button is locked from within its own click, in the middle of a tap. The handler is
  // disconnected afterwards, or the tap after unlocking would lock it again.
  Connection lock = button.onClick.Connect(*this, [&] { button.SetInteractable(false); });
  game.Tap(icon);
  lock.Disconnect();
  Leave();
  // Discards the words of the first tap, so that the next comparison sees the locked button alone.
  Story();
  game.Tap(icon);
  EXPECT_EQ(Story(), "");
  EXPECT_EQ(image.GetColor(), button.nonInteractibleColor);

  Leave();
  button.SetInteractable(true);
  game.Tap(icon);
  Leave();
  EXPECT_EQ(Story(), "select press click release deselect ");

  // Unlocked under a mouse that came while it was locked.
  button.SetInteractable(false);
  game.MoveTo(icon);
  button.SetInteractable(true);
  game.Tap(icon);
  // The pointer has not left yet, so only the beginning of the story is compared.
  EXPECT_TRUE(Story().starts_with("select press click "));
}

TEST_P(ButtonsTest, DisablingDuringAPressRestoresTheLookAndDropsTheClick) {
  ButtonHVBetter2D& button = AddNotedButton(icon);
  game.Press(icon);
  // Enabling it again at once does not revive the press: the button is deselected without a
  // release, and letting go later brings no click.
  button.SetEnabled(false);
  button.SetEnabled(true);
  game.RunFor(0.2);
  EXPECT_EQ(image.GetColor(), button.normalColor);
  EXPECT_EQ(Story(), "select press deselect ");
  game.Release();
  EXPECT_EQ(Story().find("click"), std::string::npos);
}

TEST_P(ButtonsTest, ADragFromAButtonScrollsWithoutClicking) {
  AddNotedButton(icon);
  Scroller& scroller = row.Add<Scroller>();
  // The icon reaches 100 to each side of its center, so the pointer is let go over the button. The
  // missing click is therefore due to the drag and not to leaving.
  const Vec2 stillOnTheIcon = game.ScreenPoint(icon) + Vec2(80, 0);
  // The drag reaches the parent in both rounds. Only with PassDrag do the press and the release
  // reach it as well, once each.
  for (const bool passed : {false, true}) {
    if (passed) icon.Add<PassDrag>().passToBehaviour = scroller;
    scroller.way = 0;
    game.Drag(icon, stillOnTheIcon);
    Leave();
    EXPECT_EQ(Story(), "select press release deselect ");
    EXPECT_GT(scroller.way, 60);
    EXPECT_EQ(std::pair(scroller.downs, scroller.ups), std::pair(int{passed}, int{passed}));
  }
  game.Tap(icon);
  EXPECT_TRUE(Story().starts_with("select press click "));
}

TEST_P(ButtonsTest, TheColliderFollowsTheRectangle) {
  icon.Add<ButtonHVBetter2D>().guiBoxColliderPadding = {20, 0};
  RectOf(icon).SetPivot({0, 1});
  game.RunFrames();
  // The padding is added to the width as a whole, 200 + 20. With the pivot at the top left, the
  // center lies half of the padded width to the right, 110, and half of the height down.
  EXPECT_EQ(icon.Get<BoxCollider2D>()->size, Vec2(220, 200));
  EXPECT_EQ(icon.Get<BoxCollider2D>()->offset, Vec2(110, -100));
}

TEST_P(ButtonsTest, WorldButtonsAnswerThroughTheirColliders) {
  // The icon in the middle of the canvas would otherwise lie in front of the sign and take its
  // taps.
  row.SetActive(false);
  CreateMainCamera();
  SceneObject& sign = CreateObject("Sign");
  sign.Add<BoxCollider3D>();
  Material& paint = sign.Add<SpriteRenderer>().OwnMaterial();
  paint.SetColor(palette::kRed);
  Button3D& target = sign.Add<Button3D>();
  Note(target.onButtonClick, "3d");
  game.Tap(sign);
  // The second tap must add nothing, so one word is expected for two taps.
  target.enabled = false;
  game.Tap(sign);
  Leave();
  EXPECT_EQ(Story(), "3d ");

  AddNotedButton(sign).keyInput = {Key::Space};
  game.Tap(sign);
  game.TapKey(Key::Space);
  Leave();
  const bool mouse = GetParam() == PointerDevice::Mouse;
  // The tap and the key together yield a single sequence with a mouse, and nothing by touch. The
  // sprite keeps its own red in both cases.
  EXPECT_EQ(Story(), mouse ? "select press click release deselect " : "");
  EXPECT_EQ(paint.GetColor(), palette::kRed);
}

TEST_P(ButtonsTest, ClicksInASeriesAreCounted) {
  auto& detection = icon.Add<EvenSystemMultipleClickDetection>();
  Note(detection.onAtLeastOneClick, "first");
  Note(detection.onSingleClick, "single");
  Note(detection.onDoubleClick, "double");
  Note(detection.onTripleClick, "triple");
  for (const int clicks : {1, 2, 3}) {
    for (int i = 0; i < clicks; ++i) {
      game.Tap(icon);
      // Short enough for the next tap to join the series. The further 0.2 seconds after the last
      // tap close it, and only then is its length reported, so a triple click is not also a double
      // one.
      game.RunFor(0.17);
    }
    game.RunFor(0.2);
  }
  EXPECT_EQ(Story(), "first single first double first triple ");

  game.Tap(icon);
  // Disabling forgets the count, so the second tap opens a new series instead of making a double
  // click.
  icon.SetActive(false);
  icon.SetActive(true);
  game.Tap(icon);
  EXPECT_EQ(Story(), "first first ");
}

TEST_P(ButtonsTest, TheClickThatEndsADragDoesNotCount) {
  // Gives the icon a drag handler, so that the move counts as a drag. Its end, 50 from the center,
  // is still on the icon.
  icon.Add<Scroller>();
  Note(icon.Add<PointerClickNoDragEventTrigger>().pointerClickNoDrag, "click");
  game.Drag(icon, game.ScreenPoint(icon) + Vec2(50, 0));
  EXPECT_EQ(Story(), "");
  game.Tap(icon);
  EXPECT_EQ(Story(), "click ");
}

TEST_P(ButtonsTest, HoverWidgetsShowWhileThePointerIsOverThem) {
  SceneObject& arrow = icon.AddChild("Arrow");
  SceneObject& tip = CreateInactiveObject("Tip", &icon);
  const MCButton& choice = icon.Add<MCButton>(arrow, image);
  icon.Add<ShowGraphicOnHover>().objectToShowOnHoverOrClick = tip;
  EXPECT_FALSE(arrow.IsActiveSelf());
  // A press and not just a move, so that a finger is over the icon too.
  game.Press(icon);
  EXPECT_TRUE(arrow.IsActiveSelf() && tip.IsActiveSelf());
  EXPECT_EQ(image.GetColor(), choice.selectedTextColor);
  game.Release();
  Leave();
  EXPECT_FALSE(arrow.IsActiveSelf() || tip.IsActiveSelf());
}

}  // namespace
}  // namespace vlmr
