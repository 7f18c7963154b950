/*
 * Makes two stocks up front, wall lines and counted objects, and lends the latter by looking for
 * an inactive instance. No list of loans is kept, so a borrower has to activate what GiveObj
 * returned before asking again, or it gets the same object twice.
 */
#include "galleries/city_grid/view/pools.h"

#include "engine/base/log.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {

namespace {

// Inactive, so that drawing a frame passes over all that waits in it at once.
SceneObject& AddStock(SceneObject& pool) { return CreateInactiveObject("Stock", &pool); }

}  // namespace

void NYCPools::OnCreate() {
  constexpr int kWallsInStock = 2000;
  _walls.emplace("Walls", VisualSetup().WallTemplate, kWallsInStock, PoolInflationType::Increment,
                 &AddStock(Object()), TemplatePool::Notifications::PoolListeners);
  SceneSingleton::OnCreate();
}

void SimplePool::OnCreate() {
  SceneSingleton::OnCreate();
  _stock = AddStock(Object());
  for (const ObjectsPool& entry : ObjectsList) {
    auto& instances = _instances.emplace_back();
    for (int i = 0; i < entry.numberObjects; ++i) {
      instances.emplace_back(entry.obj.InstantiateInactive(_stock.Get()));
    }
  }
}

SceneObject* SimplePool::GiveObj(int numElement) const {
  // After Reset there are no kinds left, and at() would throw; a late request gets null instead.
  if (_instances.empty()) return nullptr;
  for (const Handle<SceneObject>& instance : _instances.at(numElement)) {
    if (instance && !instance->IsActiveSelf()) return instance.Get();
  }
  LogWarning("Objects in the pool are over!");
  return nullptr;
}

void SimplePool::Takeobj(SceneObject& object) {
  object.SetActive(false);
  // Lanes count their children as cars, so a returned one must leave its borrower's object.
  if (_stock != object.Parent()) object.SetParent(_stock.Get());
}

}  // namespace vlmr::DarIrovUved
