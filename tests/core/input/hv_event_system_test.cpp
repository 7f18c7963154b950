/*
 * Drives taps, drags and presses through the event system while it restricts input to one object,
 * and compares the pointer events that arrive with the expected text. Each test runs once with the
 * mouse and once with touch. The fixture puts Inner inside the target and Other outside it, so a
 * restriction to the target should let through the first and hold back the second. The log is
 * emptied by Take, so each comparison covers what happened since the last one.
 */
#include "core/input/hv_event_system.h"

#include <gmock/gmock.h>

#include "core/buttons/button_hv_better_2d.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"
#include "tests/support/pointer_log.h"

namespace vlmr {
namespace {

using enum PointerEventType;

class RestrictionTest : public testing::TestWithParam<PointerDevice> {
 protected:
  RestrictionTest() {
    log.Watch(inner, {Down, Up, Click, Drag, EndDrag});
    log.Watch(other, {Down, Up, Click});
    game.Use(GetParam());
    game.RunFrames();
  }

  // Members are built in this order: the driver comes before the scene objects, and target before
  // inner, which is its child.
  GameDriver game;
  PointerLog log;
  HVEventSystem& events = CreateObject("EventSystem").Add<HVEventSystem>();
  SceneObject& canvas = AddCanvas("Canvas").Object();
  SceneObject& target = AddRect(canvas, "Target").Object();
  SceneObject& inner = AddImage(target, "Inner", Centered({100, 100}), kWhite).Object();
  SceneObject& other = AddImage(canvas, "Other", Docked(Edge::Top, 100), kWhite).Object();
};

INSTANTIATE_TEST_SUITE_P(, RestrictionTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(RestrictionTest, EachModeLetsThroughWhatItShould) {
  const auto tapBoth = [&] {
    game.Tap(inner);
    game.Tap(other);
    return log.Take();
  };
  // The target has no image or log of its own; its child Inner still gets its events, so the
  // restriction covers the subtree.
  events.UE_DisableAllInputExceptFor(&target);
  EXPECT_EQ(tapBoth(), "Inner:down Inner:up Inner:click");
  // Null stands for no exception at all, so this blocks as much as UE_DisableAllInput.
  events.UE_DisableAllInputExceptFor(nullptr);
  EXPECT_EQ(tapBoth(), "");
  events.UE_EnableAllInput();
  EXPECT_EQ(tapBoth(), "Inner:down Inner:up Inner:click Other:down Other:up Other:click");
  events.UE_DisableAllInput();
  EXPECT_EQ(tapBoth(), "");
}

TEST_P(RestrictionTest, APressThatEndsOutsideTheTargetIsEndedWithoutAClick) {
  events.UE_DisableAllInputExceptFor(&target);
  game.Drag(inner, other);
  // With touch, Inner also gets the drag and its end, in the order up, then end. With the mouse it
  // gets neither. No click comes in either case.
  EXPECT_EQ(log.Take(), GetParam() == PointerDevice::Touch
                            ? "Inner:down Inner:drag Inner:up Inner:end"
                            : "Inner:down Inner:up");
}

TEST_P(RestrictionTest, ASwitchDuringAPressLeavesNothingDown) {
  game.Press(other);
  // Other still gets its up although it has just been shut out, so it is not left pressed; there
  // is no click.
  events.UE_DisableAllInputExceptFor(&target);
  game.Release();
  game.Press(inner);
  events.UE_DisableAllInput();
  game.Release();
  EXPECT_EQ(log.Take(), "Other:down Other:up Inner:down Inner:up");
}

TEST_P(RestrictionTest, AButtonWorksAsTheTargetWhileTheWindowHasTheFocus) {
  int clicks = 0;
  ButtonHVBetter2D& button = inner.Add<ButtonHVBetter2D>();
  button.onClick.Connect(log, [&] { ++clicks; });
  events.UE_DisableAllInputExceptFor(&inner);
  game.Drag(inner, other);
  // Leaving the target must release the button and not only hold back the click.
  EXPECT_FALSE(button.IsPressed());
  game.Tap(inner);
  // A tap without window focus adds nothing, so the count stays at the one from the tap before.
  TheInput().Post(FocusChanged{false});
  game.Tap(inner);
  EXPECT_EQ(clicks, 1);
}

TEST_P(RestrictionTest, TheStandardModuleTellsWhatIsUnderAPointer) {
  const PointerInputModuleV2* module = PointerInputModuleV2::Instance();
  ASSERT_TRUE(module);
  const bool touch = GetParam() == PointerDevice::Touch;
  game.Tap(inner);
  // The finger has pointer id 0 and is still known right after the tap, whereas the mouse is
  // answered for by its own method.
  EXPECT_EQ(module->ObjectUnderPointer(0), touch ? &inner : nullptr);
  EXPECT_EQ(module->ObjectUnderMousePointer(), touch ? nullptr : &inner);
  game.RunFrames();
  // One frame later the finger is forgotten too, and ids that belong to no pointer give null.
  for (const int id : {0, 5, 99, -9}) EXPECT_EQ(module->ObjectUnderPointer(id), nullptr);

  events.Object().Destroy();
  game.RunFrames();
  EXPECT_FALSE(PointerInputModuleV2::Instance());
  // Asking for the instance logs the error, so the check has to come after that call.
  EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre("Missing PointerInputModuleV2."));
}

}  // namespace
}  // namespace vlmr
