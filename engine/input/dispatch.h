// Finds the handlers of a pointer event and calls them. For the event system and its pointers.
#pragma once

#include "engine/base/log.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_object.h"

namespace vlmr::detail {

// The object itself or its nearest ancestor that handles the type. All of these accept null.
SceneObject* FindHandler(SceneObject* object, PointerEventType type);
SceneObject* FindSelectable(SceneObject* object);
void Send(SceneObject* object, PointerEventType type, const PointerEvent& event);

// Visits the enabled components that are a Handler. The visit may add components or fail.
template <typename Handler, typename Visit>
void ForEachHandler(SceneObject* object, Visit&& visit) {
  if (!object) return;
  for (std::size_t i = 0, count = object->Components().size(); i < count; ++i) {
    Component& component = *object->Components()[i];
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(&component)) {
      RunGuarded("Input", [&] { visit(*handler); });
    }
  }
}

template <typename Handler>
bool HasHandler(SceneObject* object) {
  bool found = false;
  ForEachHandler<Handler>(object, [&](Handler&) { found = true; });
  return found;
}

}  // namespace vlmr::detail
