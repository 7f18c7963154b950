/*
 * Finds the object that takes a pointer event and delivers the event to it. A table indexed by the
 * event type pairs the test for a handler with the call of its method. Event triggers are asked
 * and served beside the table, as one trigger can listen for several types.
 */
#include "engine/input/dispatch.h"

#include <array>

#include "engine/input/event_trigger.h"

namespace vlmr::detail {
namespace {

struct Route {
  bool (*isHandled)(SceneObject*);
  void (*send)(SceneObject*, const PointerEvent&);
};

// The method is a template argument, so the lambda captures nothing and can become a plain
// function pointer.
template <typename Handler, void (Handler::*kStep)(const PointerEvent&)>
constexpr Route kRoute{HasHandler<Handler>, [](SceneObject* object, const PointerEvent& event) {
                         ForEachHandler<Handler>(object, [&](Handler& h) { (h.*kStep)(event); });
                       }};

// In the order of PointerEventType.
constexpr std::array kRoutes{
    kRoute<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
    kRoute<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
    kRoute<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
    kRoute<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
    kRoute<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
    kRoute<IDragHandler, &IDragHandler::OnPotentialDrag>,
    kRoute<IDragHandler, &IDragHandler::OnBeginDrag>,
    kRoute<IDragHandler, &IDragHandler::OnDrag>,
    kRoute<IDragHandler, &IDragHandler::OnEndDrag>,
    kRoute<IDropHandler, &IDropHandler::OnDrop>,
    kRoute<IScrollHandler, &IScrollHandler::OnScroll>,
};
// This compares the counts alone; the order of the rows must be kept by hand.
static_assert(kRoutes.size() == static_cast<std::size_t>(PointerEventType::Count));

bool Handles(SceneObject* object, PointerEventType type) {
  bool handled = kRoutes[static_cast<int>(type)].isHandled(object);
  // A trigger with no listener for this type does not count, so the search can go on to the
  // parent.
  ForEachHandler<EventTrigger>(
      object, [&](EventTrigger& trigger) { handled |= trigger.On(type).HasListeners(); });
  return handled;
}

}  // namespace

// Starts with the object itself and climbs; null when nothing up to the root handles the type.
SceneObject* FindHandler(SceneObject* object, PointerEventType type) {
  while (object && !Handles(object, type)) object = object->Parent();
  return object;
}

SceneObject* FindSelectable(SceneObject* object) {
  while (object && !HasHandler<ISelectionHandler>(object)) object = object->Parent();
  return object;
}

// Reaches this object alone and does not climb: handlers first, then the listeners of its
// triggers.
void Send(SceneObject* object, PointerEventType type, const PointerEvent& event) {
  kRoutes[static_cast<int>(type)].send(object, event);
  ForEachHandler<EventTrigger>(object,
                               [&](EventTrigger& trigger) { trigger.On(type).Emit(event); });
}

}  // namespace vlmr::detail
