/*
 * Translates SDL's events into the events of the game's input, and passes the input's wishes about
 * text entry, cursor and clipboard back to SDL. PostSdlEvent sorts by type and leaves the details
 * to one function for the mouse, one for fingers and one for the window; nothing is kept between
 * events. Positions become pixels counted from the lower left, whatever unit SDL gave them in.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/base/owned.h"
#include "engine/input/input.h"

namespace vlmr {
namespace {

class SdlInputHost final : public InputHost {
 public:
  void SetTextEntry(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
  void SetCursorVisible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }
  std::string Clipboard() const override {
    // SDL hands over a buffer that the caller must free. The result is built from it before the
    // buffer goes.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

Key ToKey(SDL_Keycode code) {
  // Counts on Key listing its letters, digits and function keys in the same unbroken order as SDL:
  // SDLK_c lies 2 after SDLK_a and so gives the key 2 after Key::A.
  const auto after = [](Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
  };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::Other;
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// SDL counts from the upper left.
Vec2 ToScreen(Vec2 shareOfWindow, Vec2 screenSize) {
  // A share of (0.25, 0.25) on an 800 x 600 screen gives (200, 450).
  return Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * screenSize;
}

// SDL repeats touches as mouse events and the other way round; those copies are left out.
void PostMouseEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input) {
  const auto moveTo = [&](int x, int y) {
    // The half aims at the middle of a point: in a 640 x 360 window with 1280 x 720 pixels, (0, 0)
    // becomes (1, 719).
    input.Post(MouseMoved{ToScreen((Vec2(x, y) + 0.5f) / windowSize, screenSize)});
  };
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) moveTo(event.motion.x, event.motion.y);
  } else if (event.type == SDL_MOUSEWHEEL) {
    if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
    input.Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
  } else if (const auto button = ToMouseButton(event.button.button)) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    // The position goes first, so that the input knows where the button changed even when no
    // motion event came before.
    moveTo(event.button.x, event.button.y);
    input.Post(MouseButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
  }
}

void PostFingerEvent(const SDL_TouchFingerEvent& event, FingerPhase phase, Vec2 screenSize,
                     Input& input) {
  // The fingers on a touch pad are not on the screen.
  const bool indirect = SDL_GetNumTouchDevices() > 0 &&
                        SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  // Indirect kinds rank above SDL_TOUCH_DEVICE_DIRECT and the invalid one below it, so an unknown
  // device counts as a screen.
  if (event.touchId == SDL_MOUSE_TOUCHID || indirect) return;
  // SDL gives fingers as shares of the window from 0 to 1, so neither its size nor the half point
  // of the mouse is needed.
  input.Post(FingerChanged{event.fingerId, phase, ToScreen({event.x, event.y}, screenSize)});
}

void PostWindowEvent(const SDL_WindowEvent& event, Input& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE: return input.Post(MouseLeft{});
    case SDL_WINDOWEVENT_FOCUS_GAINED: return input.Post(FocusChanged{true});
    case SDL_WINDOWEVENT_FOCUS_LOST: return input.Post(FocusChanged{false});
    default: return;
  }
}

}  // namespace

void UseSdlInputHost(Input& input) {
  // Otherwise the click that brings the window forward would be lost.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  input.SetHost(std::make_unique<SdlInputHost>());
}

void PostSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseEvent(event, windowSize, screenSize, input);
    case SDL_FINGERDOWN:
      return PostFingerEvent(event.tfinger, FingerPhase::Down, screenSize, input);
    case SDL_FINGERMOTION:
      return PostFingerEvent(event.tfinger, FingerPhase::Moved, screenSize, input);
    case SDL_FINGERUP: return PostFingerEvent(event.tfinger, FingerPhase::Up, screenSize, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The repeats of a held key are posted as further presses. What the keys spell comes apart
      // from this, as SDL_TEXTINPUT.
      return input.Post(KeyChanged{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return input.Post(TextTyped{event.text.text});
    case SDL_WINDOWEVENT: return PostWindowEvent(event.window, input);
    default: return;
  }
}

}  // namespace vlmr
