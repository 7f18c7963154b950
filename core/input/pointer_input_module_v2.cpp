/*
 * Finds the input module at work and remembers it in a service, and passes questions about
 * pointers on to the event system.
 */
#include "core/input/pointer_input_module_v2.h"

#include "engine/base/log.h"
#include "engine/input/event_system.h"

namespace vlmr {
namespace {

struct CachedModule {
  Handle<PointerInputModuleV2> currentInput;
};

}  // namespace

PointerInputModuleV2* PointerInputModuleV2::Instance() {
  Handle<PointerInputModuleV2>& current = Service<CachedModule>().currentInput;
  // A current module of another type casts to null, so the next call searches again.
  if (!current)
    current = dynamic_cast<PointerInputModuleV2*>(Service<EventSystem>().CurrentModule());
  if (!current) LogError("Missing PointerInputModuleV2.");
  return current.Get();
}

SceneObject* PointerInputModuleV2::ObjectUnderPointer(int pointerId) const {
  return Service<EventSystem>().ObjectUnderPointer(pointerId);
}

}  // namespace vlmr
