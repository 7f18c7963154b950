/*
 * Posts events straight into Input, or through PostSdlEvent, runs one engine frame and checks the
 * state that Input shows for it. Events wait in a queue, and a frame stops before one that would
 * hide an earlier change, so some tests run empty frames to see what was held back. State carries
 * over between the frames of a test: later steps count on fingers and keys that earlier ones left
 * down.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl_events.h"

namespace vlmr {
namespace {

class InputTest : public testing::Test {
 protected:
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) input.Post(event);
    engine.RunFrame();
  }
  // On a screen of twice the window's density.
  void SdlFrame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) PostSdlEvent(event, {640, 360}, {1280, 720}, input);
    engine.RunFrame();
  }

  // The engine keeps a pointer to this, so it is declared first and destroyed last.
  ManualTimeSource time;
  Engine engine{{.time = &time}};
  Input& input = TheInput();
};

TEST_F(InputTest, ASlowFrameLosesNeitherAPressNorItsPlace) {
  const MouseButtonChanged down{MouseButton::Left, true}, up{MouseButton::Left, false};
  // Seven events take three frames. A move that follows a button change waits, so the first click
  // stays at (1, 1); the second press lands at (2, 2) and its release at (3, 3).
  Frame({MouseMoved{{1, 1}}, down, up, MouseMoved{{2, 2}}, down, MouseMoved{{3, 3}}, up});
  EXPECT_TRUE(input.Primary().pressed && input.Primary().released && !input.Primary().held);
  EXPECT_EQ(input.PointerPosition(), Vec2(1, 1));
  Frame();
  EXPECT_TRUE(input.Primary().pressed && input.Primary().held);
  EXPECT_EQ(input.PointerPosition(), Vec2(2, 2));
  Frame();
  EXPECT_TRUE(!input.Primary().pressed && input.Primary().released);
  EXPECT_EQ(input.PointerPosition(), Vec2(3, 3));
}

TEST_F(InputTest, TheFirstFingerIsThePrimaryPointer) {
  using enum FingerPhase;
  Frame({MouseMoved{{5, 5}}, FingerChanged{70, Down, {10, 10}}});
  EXPECT_TRUE(input.Primary().pressed);
  EXPECT_FALSE(input.IsMousePresent());

  Frame({FingerChanged{80, Down, {90, 90}}, FingerChanged{70, Moved, {20, 20}}});
  EXPECT_FALSE(input.Primary().pressed);
  EXPECT_EQ(input.PointerPosition(), Vec2(20, 20));

  Frame({FingerChanged{70, Up, {20, 20}}});
  EXPECT_TRUE(input.Primary().released);
  // A lifted finger is still listed in the frame that reports its release, next to finger 80.
  EXPECT_EQ(input.Touches().size(), 2u);

  // A hand left resting on the screen does not lock out the next finger.
  Frame({FingerChanged{90, Down, {30, 30}}, FingerChanged{80, Moved, {95, 95}}});
  EXPECT_TRUE(input.Primary().pressed);
  // Not one of the posted ids 70, 80 and 90: Input numbers the fingers itself.
  EXPECT_EQ(input.PrimaryFinger(), 0);
  EXPECT_EQ(input.PointerPosition(), Vec2(30, 30));
}

TEST_F(InputTest, FingersBeyondTheLimitAreIgnored) {
  for (int i = 0; i < Input::kMaxTouches + 3; ++i) input.Post(FingerChanged{i, FingerPhase::Down});
  // Lifts a finger that was ignored, which must not end a tracked touch. The empty frame after it
  // matters, because an ended touch would only leave the list then.
  Frame({FingerChanged{Input::kMaxTouches, FingerPhase::Up}});
  Frame();
  EXPECT_EQ(std::ssize(input.Touches()), Input::kMaxTouches);
}

TEST_F(InputTest, AQuickShortcutIsSeenWithItsModifier) {
  Frame({KeyChanged{Key::LeftCtrl, true}, KeyChanged{Key::Q, true}, KeyChanged{Key::Q, false},
         KeyChanged{Key::LeftCtrl, false}});
  // The release of Ctrl waits for the next frame; otherwise Q would seem to have been pressed
  // alone.
  EXPECT_TRUE(input.WasReleased(Key::Q) && input.IsHeld(Key::LeftCtrl));
  Frame();
  EXPECT_FALSE(input.IsHeld(Key::LeftCtrl));
}

TEST_F(InputTest, TypingKeepsItsOrderAndSetsOffNoShortcut) {
  input.SetTextEntry(true);
  Frame({TextTyped{"é"}, KeyChanged{Key::Backspace, true}, KeyChanged{Key::Backspace, true},
         TextTyped{"r"}});
  ASSERT_EQ(input.Strokes().size(), 4u);
  EXPECT_EQ(input.Strokes()[2].key, Key::Backspace);
  EXPECT_EQ(input.Strokes()[3].text, "r");
  // During text entry keys become strokes only, and leaving it within the same frame does not turn
  // them back into key presses.
  EXPECT_FALSE(input.WasAnyKeyPressed() || input.WasPressed(Key::Backspace));
  input.SetTextEntry(false);
  EXPECT_FALSE(input.WasAnyKeyPressed());
}

TEST_F(InputTest, SystemEventsArriveInPixelsFromTheLowerLeft) {
  SdlFrame(
      {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 160, .y = 90}},
       {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}}});
  // The centre of window point (160, 90), doubled and flipped: x = 160.5 * 2 = 321, y = 720 - 90.5
  // * 2 = 539.
  EXPECT_LT(Distance(input.MousePosition(), {321, 539}), 0.01f);
  EXPECT_TRUE(input.Mouse(MouseButton::Right).pressed);
  EXPECT_EQ(input.Axes(), Vec2(0, 1));

  // A touch, and the mouse event that the system makes of it.
  SdlFrame({{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .x = 0.5f, .y = 0.25f}},
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1}}});
  // Finger positions are fractions from the top: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
  EXPECT_EQ(input.PointerPosition(), Vec2(640, 540));
  EXPECT_FALSE(input.IsMousePresent() || input.HasPendingEvents());

  // Finger and W are both still down here, and their releases may never reach a window without
  // focus.
  SdlFrame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
  EXPECT_FALSE(input.Primary().held || input.IsHeld(Key::W));
}

}  // namespace
}  // namespace vlmr
