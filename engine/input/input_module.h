// Decides which pointer events are sent. A scene needs none: it then gets the standard behaviour.
// Once it has modules, the one enabled last is at work, and with all disabled no event is sent.
#pragma once

#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace vlmr {

class EventSystem;

class InputModule : public Component {
 public:
  // Once a frame, with the pointers up to date.
  virtual void Process(EventSystem& events) = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _enabledSeat.Leave(); }

 private:
  Roster<InputModule>::Seat _seat;
  Roster<InputModule>::Seat _enabledSeat;
};

// All events for every finger and mouse button, and the keyboard for the selected object.
class StandardInputModule : public InputModule {
 public:
  void Process(EventSystem& events) override { ProcessAll(events); }
  static void ProcessAll(EventSystem& events);
};

}  // namespace vlmr
