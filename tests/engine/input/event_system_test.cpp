/*
 * Feeds pointer and key input through a game driver and checks which objects receive which events
 * and in what order, for mouse and touch alike. PointerLog's Watch subscribes to events of an
 * object and notes them as name:event, and Take returns what came since its last call. The panel
 * is the parent of tiles A and B, so an event that a tile does not handle can climb to it.
 */
#include "engine/input/event_system.h"

#include <gmock/gmock.h>

#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"
#include "tests/support/pointer_log.h"

namespace vlmr {
namespace {

using enum PointerEventType;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Field : Component, ISelectionHandler {
  void OnSelect() override { story += "select "; }
  void OnDeselect() override { story += "deselect "; }
  void OnSubmit() override { story += "submit "; }
  std::string story;
};

// A panel with two tiles, under a mouse or a finger.
class PointerTest : public testing::TestWithParam<PointerDevice> {
 protected:
  PointerTest() {
    game.Use(GetParam());
    game.RunFrames();
  }
  static SceneObject& Tile(SceneObject& parent, std::string name, float x, Vec2 size) {
    return AddImage(parent, std::move(name), Anchored({0.5f, 0.5f}, {x, 0}, size), kWhite).Object();
  }
  // Changes wait until a frame runs, so a test can put several into one frame. A finger's change
  // carries its position, whereas the mouse is moved before its button changes.
  void PostPress(Vec2 point, bool down) {
    if (GetParam() == PointerDevice::Touch) {
      return TheInput().Post(FingerChanged{0, down ? FingerPhase::Down : FingerPhase::Up, point});
    }
    TheInput().Post(MouseMoved{point});
    TheInput().Post(MouseButtonChanged{MouseButton::Left, down});
  }

  // Order counts: the game is built before the objects, and each parent before its children.
  GameDriver game;
  PointerLog log;
  SceneObject& canvas = AddCanvas("Canvas").Object();
  SceneObject& panel = Tile(canvas, "Panel", 0, {600, 200});
  SceneObject& a = Tile(panel, "A", -150, {100, 100});
  SceneObject& b = Tile(panel, "B", 150, {100, 100});
  const Vec2 outside{20, 20};
};

INSTANTIATE_TEST_SUITE_P(, PointerTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(PointerTest, EventsBubbleToTheFirstHandler) {
  log.Watch(panel, {Enter, Exit, Down, Up, Click, Scroll});
  log.Watch(a, {Enter, Exit, Click});
  log.Watch(b, {Down, Up});
  game.Tap(a);
  game.MoveTo(outside);
  // Down and up climb from A, which does not watch them, to the panel; enter and exit reach both.
  EXPECT_EQ(log.Take(), "A:enter Panel:enter Panel:down Panel:up A:click A:exit Panel:exit");
  game.Tap(b);
  game.MoveTo(outside);
  EXPECT_EQ(log.Take(), "Panel:enter B:down B:up Panel:exit");
  game.Scroll(a, {0, -2});
  EXPECT_THAT(log.Take(), HasSubstr("Panel:scroll"));
  EXPECT_EQ(log.last.scrollDelta, Vec2(0, -2));
}

TEST_P(PointerTest, AClickNeedsPressAndReleaseOnOneObject) {
  log.Watch(a, {Down, Up, Click});
  log.Watch(b, {Down, Up, Click});
  game.Drag(a, b);
  // The up goes to A, which took the press, though the pointer is over B by then.
  EXPECT_EQ(log.Take(), "A:down A:up");
}

TEST_P(PointerTest, TapsWithinOneFrameStillClick) {
  log.Watch(a, {Click});
  // Two taps posted at once are spread over two frames with one click in each, so neither is lost
  // and the second raises the click count to 2.
  for (const bool down : {true, false, true, false}) PostPress(game.ScreenPoint(a), down);
  game.RunFrames();
  EXPECT_EQ(log.Take(), "A:click");
  EXPECT_EQ(Service<EventSystem>().ObjectUnderPrimaryPointer(), &a);
  game.RunFrames();
  EXPECT_EQ(log.Take(), "A:click");
  EXPECT_EQ(log.last.clickCount, 2);
  game.RunFor(0.4);
  game.Tap(a);
  EXPECT_EQ(log.last.clickCount, 1);
}

TEST_P(PointerTest, AParentsDragTakesOverFromThePress) {
  log.Watch(a, {Down, Up, Click});
  log.Watch(b, {Drop});
  log.Watch(panel, {BeginDrag, Drag, EndDrag});
  const Vec2 middle = game.ScreenPoint(a);
  game.Drag(a, middle + Vec2(6, 0));
  EXPECT_EQ(log.Take(), "A:down A:up A:click") << "A trembling finger still clicks";
  game.Drag(a, b);
  // Once the drag passes to the panel, A gets its up early and no click; B's drop comes before the
  // panel's end.
  EXPECT_EQ(log.Take(), "A:down Panel:begin A:up Panel:drag B:drop Panel:end");

  // Press, move and release within one frame must still give a full drag, from begin to end.
  PostPress(middle, true);
  PostPress(middle + Vec2(30, 0), false);
  game.RunFrames(2);
  EXPECT_EQ(log.Take(), "A:down Panel:begin A:up Panel:drag Panel:end");
}

TEST_P(PointerTest, LosingTheFocusEndsThePressWithoutAClick) {
  log.Watch(a, {Up, Click, Exit});
  game.Press(a);
  TheInput().Post(FocusChanged{false});
  game.RunFrames();
  // The press has ended with the focus, so this release adds neither a second up nor a click.
  game.Release();
  EXPECT_EQ(log.Take(), "A:up A:exit");
}

TEST_P(PointerTest, TheModuleEnabledLastIsAtWorkAndWithoutOneNothingIsSent) {
  struct Deaf : InputModule {
    void Process(EventSystem& /*events*/) override {}
  };
  log.Watch(a, {Down, Up, Click});
  auto& standard = CreateObject("Standard").Add<StandardInputModule>();
  // Enabled after the standard module, it takes over, and nothing is sent until it is disabled.
  auto& deaf = CreateObject("Deaf").Add<Deaf>();
  game.Tap(a);
  EXPECT_EQ(log.Take(), "");

  deaf.SetEnabled(false);
  game.Tap(a);
  EXPECT_EQ(log.Take(), "A:down A:up A:click");

  game.Press(a);
  // Disabling the module in mid-press costs the click, even though it is back before the release;
  // A still gets its up, once.
  standard.SetEnabled(false);
  game.RunFrames();
  standard.SetEnabled(true);
  game.Release();
  EXPECT_EQ(log.Take(), "A:down A:up");
}

TEST_P(PointerTest, AHandlerMayDestroyItsObjectOrFail) {
  log.Watch(a, {Up, Click, Exit, Drag});
  // Connects to the trigger that Watch has put on A, so Watch must come first. None of the watched
  // events may reach the destroyed object.
  a.Get<EventTrigger>()->On(Down).Connect(log, [&] { a.Destroy(); });
  game.Drag(a, b);
  EXPECT_EQ(log.Take(), "");

  log.Watch(b, {Click});
  b.Get<EventTrigger>()->On(Down).Connect(log, [] { throw std::runtime_error("Broken"); });
  game.Tap(b);
  EXPECT_EQ(log.Take(), "B:click");
  EXPECT_EQ(game.Log().TakeErrors().size(), 1u);
}

TEST_P(PointerTest, TheSelectedObjectGetsTheKeyboard) {
  const Field& field = a.Add<Field>();
  // The second tap on A finds it selected already, so no second select is told; Enter after the
  // tap on B does not reach the field.
  for (SceneObject* tile : {&a, &a, &b}) {
    game.Tap(*tile);
    game.TapKey(Key::Enter);
  }
  EXPECT_EQ(field.story, "select submit submit deselect ");
}

TEST_P(PointerTest, OneRaycastSortsInterfaceAndColliders) {
  Camera& camera = CreateMainCamera(5);
  SceneObject& box = CreateObject("Box");
  box.Add<BoxCollider3D>(Vec3(2, 2, 4));
  SceneObject& card = CreateObject("Card");
  card.Add<BoxCollider2D>(Vec2(1, 1));
  card.SetPosition({0, 0, -1});
  EXPECT_THAT([&] { game.Tap("Box"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("the pointer hits Canvas/Panel")));

  canvas.SetActive(false);
  // The box is 4 deep around z = 0, so its front is at -2: the card at -1 is hidden inside it,
  // while at -3 it lies in front.
  EXPECT_FALSE(game.CanTap(card));
  card.SetPosition({0, 0, -3});
  log.Watch(card, {Click});
  log.Watch(box, {Click});
  game.Tap(card);
  game.Tap(box);  // Beside the card.
  EXPECT_EQ(log.Take(), "Card:click Box:click");
  EXPECT_FLOAT_EQ(log.last.hit.worldPosition.z, -2);

  // Layer 3 is not in the camera's mask below, so the ray passes the card, though it is nearer,
  // and finds the box.
  card.SetLayer(3);
  camera.layers = MaskOf(0);
  camera.lens.orthographic = false;
  EXPECT_EQ(game.ObjectAt({640, 360}), &box);
}

TEST_P(PointerTest, GesturesTellSwipesFromHoldsAndTaps) {
  std::string story;
  Gestures& gestures = Service<Gestures>();
  gestures.swiped.Connect(log, [&](Vec2 way) { story += fmt::format("swipe {} ", way.y); });
  gestures.held.Connect(log, [&] { story += "hold "; });
  gestures.released.Connect(log, [&] { story += "up,"; });

  game.Tap(outside);
  game.Swipe(outside, {0, 100});
  game.Hold(outside, 2);
  game.Drag(outside, outside + Vec2(0, 400), 2);
  game.Press(outside);
  game.RunFor(0.6);
  game.MoveTo(outside + Vec2(0, 100));
  game.Release();
  // The steps are a tap, a swipe, a hold, a long drag, and a hold that then moves. The drag is
  // neither swipe nor hold, and movement after a hold is no swipe; each step ends in one up.
  EXPECT_EQ(story, "up,swipe 100 up,hold up,up,hold up,");

  story.clear();
  game.Press(outside);
  game.MoveTo(outside + Vec2(0, 100));
  TheInput().Post(FocusChanged{false});
  game.RunFrames(2);
  // The same movement made a swipe above, but a press ended by losing the focus is released
  // without one.
  EXPECT_EQ(story, "up,");
}

}  // namespace
}  // namespace vlmr
