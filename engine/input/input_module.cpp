/*
 * Turns the state of the fingers and mouse buttons into calls on their pointers, then passes
 * keystrokes to the selected object. Hovering comes before the buttons, so that an object is
 * entered before it is pressed. Modules join one roster on creation and another while enabled,
 * which lets the event system tell a scene without modules from one with all of them disabled.
 */
#include "engine/input/input_module.h"

#include "engine/input/dispatch.h"
#include "engine/input/event_system.h"

namespace vlmr {
namespace {

void ProcessButton(Pointer& pointer) {
  const ButtonState state = pointer.State();
  if (state.pressed) pointer.Press();
  // A flick within one frame must still become a drag, or it would click.
  if (!state.released || !pointer.Event().dragging) pointer.Drag();
  if (state.released) pointer.Release();
}

void SendKey(ISelectionHandler& handler, Key key) {
  switch (key) {
    case Key::Enter:
    case Key::KeypadEnter: return handler.OnSubmit();
    case Key::Escape: return handler.OnCancel();
    case Key::Left: return handler.OnNavigate({-1, 0});
    case Key::Right: return handler.OnNavigate({1, 0});
    case Key::Up: return handler.OnNavigate({0, 1});
    case Key::Down: return handler.OnNavigate({0, -1});
    default: return;
  }
}

void ProcessKeys(const EventSystem& events, const Input& input) {
  for (const KeyStroke& stroke : input.Strokes()) {
    // Skips a held key's repeats in later frames, and everything during text entry, when keys read
    // as idle.
    if (!input.WasPressed(stroke.key)) continue;
    // The selection is looked up for each stroke, so after a navigation that moves it, the next
    // key goes to the new object.
    detail::ForEachHandler<ISelectionHandler>(
        events.Selected(), [&](ISelectionHandler& handler) { SendKey(handler, stroke.key); });
  }
}

}  // namespace

void InputModule::OnCreate() { Service<EventSystem>()._modules.Join(*this, _seat); }

void InputModule::OnEnable() { Service<EventSystem>()._enabledModules.Join(*this, _enabledSeat); }

void StandardInputModule::ProcessAll(EventSystem& events) {
  const Input& input = TheInput();
  for (const Touch& touch : input.Touches()) {
    Pointer& finger = events.Finger(touch.fingerId);
    finger.Hover();
    ProcessButton(finger);
    if (touch.released) finger.Unhover();
  }
  // The mouse buttons are tracked and withdrawn together, so the left one answers for all.
  if (Pointer& mouse = events.Mouse(MouseButton::Left); mouse.IsPresent()) {
    mouse.Hover();
    ProcessButton(mouse);
    ProcessButton(events.Mouse(MouseButton::Right));
    ProcessButton(events.Mouse(MouseButton::Middle));
    mouse.Scroll(input.Wheel());
  }
  ProcessKeys(events, input);
}

}  // namespace vlmr
