/*
 * Does the steps of a scene singleton that need no type parameter: the template passes in the
 * registered component or a type_info, which here serves only for names in logs and objects.
 */
#include "core/singletons/scene_singleton.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace vlmr {

void SceneSingletonBase::GiveWayTo(const Component& registered) {
  LogWarning("Another instance of {} with name {} already exist! Destroying self ({})",
             TypeName(typeid(*this)), registered.Object().Name(), Object().Name());
  // Set before the object is destroyed and switched off, so that any step these calls trigger can
  // already see it.
  _markedForDestroy = true;
  Object().Destroy();
  // Otherwise it would act beside the registered one until the end of the frame.
  Object().SetActive(false);
}

SceneObject& SceneSingletonBase::CreateTemporaryObject(const std::type_info& type) {
  LogWarning("No instance of {}, a temporary one is created.", TypeName(type));
  return CreateObject("Temp Instance of " + TypeName(type));
}

void SceneSingletonBase::ReportFailedCreation(const std::type_info& type) {
  LogError("Problem during the creation of {}", TypeName(type));
}

}  // namespace vlmr
