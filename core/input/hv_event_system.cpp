/*
 * Keeps two input modules on one object, and each switch enables at most one of them.
 */
#include "core/input/hv_event_system.h"

#include "engine/scene/scene_object.h"

namespace vlmr {

void HVEventSystem::UE_DisableAllInputExceptFor(SceneObject* target) {
  // Set before the module is enabled, so that it does not start with the previous target.
  _disableAllInputExceptModule->target = target;
  EnableModules(false, true);
}

void HVEventSystem::OnCreate() {
  _standardInputModule = Object().GetOrAdd<PointerInputModuleV2>();
  _disableAllInputExceptModule = Object().GetOrAdd<DisableAllInputExceptForTarget>();
  _disableAllInputExceptModule->SetEnabled(false);
}

void HVEventSystem::EnableModules(bool standard, bool restricted) {
  _standardInputModule->SetEnabled(standard);
  _disableAllInputExceptModule->SetEnabled(restricted);
}

}  // namespace vlmr
