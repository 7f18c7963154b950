/*
 * Turns the queue of device events into the state of one frame. BeginFrame clears the last frame's
 * changes, then applies events in order until one answers false; that one and those behind it stay
 * queued. This keeps a press or release from being overwritten before anyone could read it. The
 * primary pointer is kept beside the mouse and the touches and is updated by whichever of them
 * drives it.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace vlmr {
namespace {

// Relies on the modifiers standing together in Key, from LeftShift to RightAlt.
bool IsModifier(Key key) { return key >= Key::LeftShift && key <= Key::RightAlt; }

bool HasChanged(const ButtonState& state) { return state.pressed || state.released; }

void ForgetChanges(ButtonState& state) { state.pressed = state.released = false; }

// Setting the state it already has changes nothing, so a key repeat is no new press. Down and up
// in one frame leave pressed and released both true and held false.
void Set(ButtonState& state, bool down) {
  if (down == state.held) return;
  state.held = down;
  (down ? state.pressed : state.released) = true;
}

}  // namespace

Input::Input() {
  _touches.reserve(kMaxTouches);
  Engine::Current().On(FramePhase::Input).Connect(*this, &Input::BeginFrame);
}

bool Input::WasAnyKeyPressed() const {
  return !_textEntry &&
         std::any_of(_keys.begin(), _keys.end(), [](ButtonState key) { return key.pressed; });
}

Vec2 Input::Axes() const {
  // Opposite directions cancel out: with Left and D both held, x is 1 - 1 = 0.
  const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
  return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
          either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

void Input::SetTextEntry(bool on) {
  if (on == _textEntry) return;
  _textEntry = on;
  // The key that ends the entry is used up by that.
  if (!on) std::for_each(_keys.begin(), _keys.end(), ForgetChanges);
  _host->SetTextEntry(on);
}

void Input::SetCursorVisible(bool visible) {
  _cursorVisible = visible;
  _host->SetCursorVisible(visible);
}

// The host must not be null. It is told the present settings because earlier changes went to the
// host before it.
void Input::SetHost(std::unique_ptr<InputHost> host) {
  _host = std::move(host);
  _host->SetTextEntry(_textEntry);
  _host->SetCursorVisible(_cursorVisible);
}

ButtonState Input::State(Key key) const {
  return _textEntry ? ButtonState{} : _keys[static_cast<int>(key)];
}

void Input::BeginFrame() {
  // Has to come first: an event waits only because of a change that this clears, so the first
  // event in the queue always gets through.
  ForgetLastFrame();
  auto next = _queue.begin();
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (next != _queue.end() && std::visit(apply, *next)) ++next;
  _queue.erase(_queue.begin(), next);
}

void Input::ForgetLastFrame() {
  // The finger stays primary through the frame of its release, so that listeners can still tell
  // which one it was.
  if (!_primary.held) _primaryFinger.reset();
  std::erase_if(_touches, [](const Touch& touch) { return !touch.held; });
  ForgetChanges(_primary);
  std::for_each(_touches.begin(), _touches.end(), ForgetChanges);
  std::for_each(_buttons.begin(), _buttons.end(), ForgetChanges);
  std::for_each(_keys.begin(), _keys.end(), ForgetChanges);
  _strokes.clear();
  _wheel = {};
}

bool Input::IsMouseSettled() const {
  return !HasChanged(_primary) && std::none_of(_buttons.begin(), _buttons.end(), HasChanged);
}

bool Input::Apply(const MouseMoved& event) {
  // While a press or release is fresh, the position has to remain the place where it happened. A
  // move to the same place does no harm and passes.
  if (event.position != _mousePosition && !IsMouseSettled()) return false;
  _mousePresent = true;
  _mousePosition = event.position;
  if (!_primaryFinger) _primaryPosition = event.position;
  return true;
}

bool Input::Apply(const MouseButtonChanged& event) {
  ButtonState& button = _buttons[static_cast<int>(event.button)];
  // Of down, up, down in one frame, the first two make a tap and the third waits; otherwise two
  // clicks would read as one.
  if (event.down && button.released) return false;
  _mousePresent = true;
  Set(button, event.down);
  if (event.button == MouseButton::Left && !_primaryFinger) {
    _primaryPosition = _mousePosition;
    Set(_primary, event.down);
  }
  return true;
}

bool Input::Apply(const MouseLeft&) {
  if (!IsMouseSettled()) return false;
  // A drag goes on outside the window.
  _mousePresent =
      std::any_of(_buttons.begin(), _buttons.end(), [](ButtonState button) { return button.held; });
  return true;
}

bool Input::Apply(const WheelTurned& event) {
  _mousePresent = true;
  // Several turns in one frame add up.
  _wheel += event.notches;
  return true;
}

bool Input::Apply(const FingerChanged& event) {
  const auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& candidate) {
    // Only held touches match, as a lifted one stays listed for the rest of the frame and its
    // device id may come back for a new finger.
    return candidate.held && _deviceFingers[candidate.fingerId] == event.finger;
  });
  // A move or lift of a finger that is not listed, such as one too many or one dropped with the
  // focus, is used up without effect.
  if (touch == _touches.end()) return event.phase != FingerPhase::Down || AddTouch(event);
  // A lift at the place of the press passes, which makes a tap; any other place waits a frame.
  if (touch->pressed && event.position != touch->position) return false;

  touch->position = event.position;
  Set(*touch, event.phase != FingerPhase::Up);
  if (touch->fingerId == _primaryFinger) {
    _primaryPosition = event.position;
    Set(_primary, touch->held);
  }
  return true;
}

bool Input::AddTouch(const FingerChanged& event) {
  const bool becomesPrimary = !_primaryFinger || !_primary.held;
  // This also holds back a new finger in the frame in which the old primary one is lifted, since
  // that release has yet to be read.
  if (becomesPrimary && !IsMouseSettled()) return false;
  // Answers true, since a finger too many must not hold up the queue.
  if (_touches.size() == kMaxTouches) return true;

  Touch touch{{.held = true, .pressed = true}, 0, event.position};
  // With ids 0 and 2 listed, the new touch gets 1. Fewer than kMaxTouches are listed here, so the
  // id stays within _deviceFingers.
  const auto hasSameId = [&](const Touch& other) { return other.fingerId == touch.fingerId; };
  while (std::any_of(_touches.begin(), _touches.end(), hasSameId)) ++touch.fingerId;
  _deviceFingers[touch.fingerId] = event.finger;
  _touches.push_back(touch);

  if (becomesPrimary) {
    _primaryFinger = touch.fingerId;
    _primaryPosition = event.position;
    _primary = touch;
    // A mouse that was left lying over something must not go on pointing at it.
    _mousePresent = false;
    _buttons = {};
  }
  return true;
}

bool Input::Apply(const KeyChanged& event) {
  ButtonState& key = _keys[static_cast<int>(event.key)];
  if (event.down && key.released) return false;
  // A shortcut is read with its modifier still held, however short the frame's keystrokes were.
  if (!event.down && IsModifier(event.key) && std::any_of(_keys.begin(), _keys.end(), HasChanged)) {
    return false;
  }
  Set(key, event.down);
  // A repeated down gets here as well and adds a stroke, though Set has changed nothing.
  if (event.down && event.key != Key::Other) {
    const auto held = [this](Key modifier) { return _keys[static_cast<int>(modifier)].held; };
    _strokes.push_back({.key = event.key,
                        .shift = held(Key::LeftShift) || held(Key::RightShift),
                        .ctrl = held(Key::LeftCtrl) || held(Key::RightCtrl)});
  }
  return true;
}

bool Input::Apply(const TextTyped& event) {
  _strokes.push_back({.text = event.text});
  return true;
}

bool Input::Apply(const FocusChanged& event) {
  if (!event.focus && !IsMouseSettled()) return false;
  _focus = event.focus;
  if (_focus) return true;
  // The pointers vanish instead of being released, so that nothing is clicked.
  Set(_primary, false);
  // Only the primary pointer shows a release; the mouse buttons, touches and keys are simply
  // emptied.
  _mousePresent = false;
  _buttons = {};
  _touches.clear();
  _keys = {};
  return true;
}

}  // namespace vlmr
