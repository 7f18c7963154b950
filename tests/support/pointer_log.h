// Writes down the pointer events that objects get, as in "A:down A:up A:click".
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/input/event_trigger.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class PointerLog : public Trackable {
 public:
  // Makes the object a handler of those kinds. A run of drags is written once.
  void Watch(SceneObject& object, std::initializer_list<PointerEventType> types) {
    static constexpr const char* kNames[] = {"enter", "exit", "down", "up",   "click", "potential",
                                             "begin", "drag", "end",  "drop", "scroll"};
    for (const PointerEventType type : types) {
      const std::string entry = object.Name() + ":" + kNames[static_cast<int>(type)];
      object.GetOrAdd<EventTrigger>().On(type).Connect(*this, [=, this](const PointerEvent& event) {
        last = event;
        if (type == PointerEventType::Drag && _text.ends_with(entry)) return;
        _text += (_text.empty() ? "" : " ") + entry;
      });
    }
  }

  // What has happened since the last call.
  std::string Take() { return std::exchange(_text, {}); }

  PointerEvent last;

 private:
  std::string _text;
};

}  // namespace vlmr
