/*
 * Helpers for showing, placing, clicking and layering scene objects, and for switching off their
 * buttons. Those that depend on an optional component look it up at each call, and fall back or do
 * nothing when it is absent.
 */
#include "core/helpers/scene_object_extensions.h"

#include "core/widgets/canvas_display_object.h"
#include "engine/input/event_trigger.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace vlmr::SceneObjectExtensions {

// An object with a canvas display is switched through that, and its own active state is not set
// here. Ask IsActiveCheckCanvasDisplay for the result, since it makes the same choice.
void SetActiveCheckCanvasDisplay(SceneObject& object, bool active) {
  if (auto* display = object.Get<CanvasDisplayObject>()) {
    display->Enable(active);
  } else {
    object.SetActive(active);
  }
}

bool IsActiveCheckCanvasDisplay(const SceneObject& object) {
  const auto* display = object.Get<CanvasDisplayObject>();
  return display ? display->GetCanvas().IsEnabled() : object.IsActiveInHierarchy();
}

Vec3 GetWorldPosUIElement(const SceneObject& object, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  const Canvas* canvas = Canvas::Of(object);
  // A canvas that is not in the world and has no event camera places its elements in screen
  // coordinates, which need a camera to become a world position. Without any camera the position
  // is given unconverted.
  const bool onOverlay = canvas && canvas->Mode() != CanvasMode::World && !canvas->EventCamera();
  return onOverlay && camera ? camera->ScreenToWorld(object.Position()) : object.Position();
}

Connection AddClickEventTriggerEntry(SceneObject& object, const Trackable& owner,
                                     std::function<void()> clickAction) {
  // Repeated calls share one trigger, and each adds a handler to it.
  auto& clicked = object.GetOrAdd<EventTrigger>().On(PointerEventType::Click);
  return clicked.Connect(owner, std::move(clickAction));
}

void RemoveAllEventTriggerEntries(SceneObject& object) {
  if (auto* trigger = object.Get<EventTrigger>()) trigger->DisconnectAll();
}

// Overwrites the layer of the object and all its descendants. A LayerStack on one of them is not
// told, and sets a layer of its own at its next push or removal.
void SetLayerRecursively(SceneObject& object, int newLayer) {
  object.SetLayer(newLayer);
  for (SceneObject* child : object.Children()) SetLayerRecursively(*child, newLayer);
}

void SetDisabledColor(Control& button, Color color) {
  // The look is changed in a copy and set as a whole, which keeps its other settings.
  ControlLook look = button.Look();
  look.disabled = color;
  button.SetLook(look);
}

void DisableAllButtonsInChildren(SceneObject& container) {
  for (Button* button : container.GetAllInChildren<Button>()) {
    button->SetInteractable(false);
    // The handlers are gone for good: making the button interactable again does not bring them
    // back.
    button->clicked.DisconnectAll();
  }
}

}  // namespace vlmr::SceneObjectExtensions
