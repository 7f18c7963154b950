// This frame's state of mouse, fingers and keyboard. Positions are screen pixels from the lower
// left.
//
//   const Input& input = TheInput();
//   if (input.Primary().pressed || input.WasPressed(Key::Space)) Start(input.PointerPosition());
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input_event.h"
#include "engine/scene/engine.h"

namespace vlmr {

// A quick tap is both pressed and released in one frame, and never held.
struct ButtonState {
  bool held = false;
  bool pressed = false;   // In this frame.
  bool released = false;  // In this frame.
};

// A finger on the screen. It is still listed in the frame in which it is lifted.
struct Touch : ButtonState {
  int fingerId = 0;  // The lowest number that was free, from 0.
  Vec2 position;
};

// What a text field gets, in the order typed: some text, or a key, repeated while it is held.
struct KeyStroke {
  std::string text;      // UTF-8; empty for a key.
  Key key = Key::Other;  // Other for text.
  bool shift = false;
  bool ctrl = false;
};

// What input asks of the system. This base is the silent twin, with a clipboard of its own.
class InputHost {
 public:
  virtual ~InputHost() = default;
  virtual void SetTextEntry(bool /*on*/) {}
  virtual void SetCursorVisible(bool /*visible*/) {}
  virtual std::string Clipboard() const { return _clipboard; }
  virtual void SetClipboard(const std::string& text) { _clipboard = text; }

 private:
  std::string _clipboard;
};

class Input : public Trackable {
 public:
  static constexpr int kMaxTouches = 10;

  Input();

  // The primary pointer: the first finger to come down, or else the mouse and its left button.
  ButtonState Primary() const { return _primary; }
  Vec2 PointerPosition() const { return _primaryPosition; }
  std::optional<int> PrimaryFinger() const { return _primaryFinger; }

  // The mouse is present from its first event until it leaves the window or a finger comes down.
  bool IsMousePresent() const { return _mousePresent; }
  Vec2 MousePosition() const { return _mousePosition; }
  ButtonState Mouse(MouseButton button) const { return _buttons[static_cast<int>(button)]; }
  Vec2 Wheel() const { return _wheel; }  // Notches; y is positive away from the player.

  std::span<const Touch> Touches() const { return _touches; }  // Oldest first.

  // During text entry every key reads as idle here, so that typing sets off no shortcut.
  bool IsHeld(Key key) const { return State(key).held; }
  bool WasPressed(Key key) const { return State(key).pressed; }
  bool WasReleased(Key key) const { return State(key).released; }
  bool WasAnyKeyPressed() const;
  // The arrows and W, A, S, D; each axis is -1, 0 or 1.
  Vec2 Axes() const;

  // Text entry also brings up the system's on-screen keyboard, where there is one.
  void SetTextEntry(bool on);
  bool IsTextEntryOn() const { return _textEntry; }
  std::span<const KeyStroke> Strokes() const { return _strokes; }
  std::string Clipboard() const { return _host->Clipboard(); }
  void SetClipboard(const std::string& text) { _host->SetClipboard(text); }

  void SetCursorVisible(bool visible);
  bool IsCursorVisible() const { return _cursorVisible; }
  bool HasFocus() const { return _focus; }

  // For the window and the test driver. Events count from the next frame's start, in order. Those
  // that would hide a press or a release, or move its place, wait one frame more.
  void Post(InputEvent event) { _queue.push_back(std::move(event)); }
  bool HasPendingEvents() const { return !_queue.empty(); }
  void SetHost(std::unique_ptr<InputHost> host);

 private:
  ButtonState State(Key key) const;
  void BeginFrame();
  void ForgetLastFrame();
  // Each answers false when the event has to wait for the next frame.
  bool Apply(const MouseMoved& event);
  bool Apply(const MouseButtonChanged& event);
  bool Apply(const MouseLeft& event);
  bool Apply(const WheelTurned& event);
  bool Apply(const FingerChanged& event);
  bool Apply(const KeyChanged& event);
  bool Apply(const TextTyped& event);
  bool Apply(const FocusChanged& event);
  bool AddTouch(const FingerChanged& event);
  bool IsMouseSettled() const;

  std::vector<InputEvent> _queue;
  std::unique_ptr<InputHost> _host = std::make_unique<InputHost>();

  ButtonState _primary;
  Vec2 _primaryPosition;
  std::optional<int> _primaryFinger;

  std::array<ButtonState, static_cast<int>(MouseButton::Count)> _buttons;
  Vec2 _mousePosition;
  Vec2 _wheel;
  bool _mousePresent = false;

  std::vector<Touch> _touches;
  std::array<std::int64_t, kMaxTouches> _deviceFingers{};  // The system's ids, by finger id.

  std::array<ButtonState, static_cast<int>(Key::Count)> _keys;
  std::vector<KeyStroke> _strokes;
  bool _textEntry = false;
  bool _cursorVisible = true;
  bool _focus = true;
};

inline Input& TheInput() { return Service<Input>(); }

}  // namespace vlmr
