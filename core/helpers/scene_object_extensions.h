// Jobs on scene objects that take their UI components into account.
#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Camera;
class Control;

namespace SceneObjectExtensions {

// Through the object's CanvasDisplayObject if it has one, else by its activity.
void SetActiveCheckCanvasDisplay(SceneObject& object, bool active);
bool IsActiveCheckCanvasDisplay(const SceneObject& object);

// For UI on an overlay: the world point behind it, through that camera or else the main one. For
// anything else: its own position.
Vec3 GetWorldPosUIElement(const SceneObject& object, const Camera* camera = nullptr);

// The entry lasts until it is disconnected, or the owner goes.
Connection AddClickEventTriggerEntry(SceneObject& object, const Trackable& owner,
                                     std::function<void()> clickAction);
void RemoveAllEventTriggerEntries(SceneObject& object);

void SetLayerRecursively(SceneObject& object, int newLayer);

void SetDisabledColor(Control& button, Color color);
// The active ones stop responding, and lose their listeners.
void DisableAllButtonsInChildren(SceneObject& container);

}  // namespace SceneObjectExtensions
}  // namespace vlmr
