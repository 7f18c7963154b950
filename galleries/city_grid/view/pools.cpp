#include "galleries/city_grid/view/pools.h"

#include "engine/base/log.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {

void NYCPools::OnCreate() {
  constexpr int kWallsInStock = 2000;
  _walls.emplace("Walls", VisualSetup().WallTemplate, kWallsInStock, PoolInflationType::Increment,
                 &Object(), TemplatePool::Notifications::PoolListeners);
  SceneSingleton::OnCreate();
}

void SimplePool::OnCreate() {
  SceneSingleton::OnCreate();
  for (const ObjectsPool& entry : ObjectsList) {
    auto& instances = _instances.emplace_back();
    for (int i = 0; i < entry.numberObjects; ++i) {
      instances.emplace_back(entry.obj.InstantiateInactive(&Object()));
    }
  }
}

SceneObject* SimplePool::GiveObj(int numElement) const {
  if (_instances.empty()) return nullptr;
  for (const Handle<SceneObject>& instance : _instances.at(numElement)) {
    if (instance && !instance->IsActiveSelf()) return instance.Get();
  }
  LogWarning("Objects in the pool are over!");
  return nullptr;
}

void SimplePool::Takeobj(SceneObject& object) {
  object.SetActive(false);
  if (object.Parent() != &Object()) object.SetParent(&Object());
}

}  // namespace vlmr::DarIrovUved
