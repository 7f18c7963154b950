/*
 * Lends instances of a template through a stack of handles. New and returned instances both go on
 * top of the stack, under the pool's parent, and Get takes from the top. Which components hear of
 * a spawn or despawn depends on the notification setting, which Notify alone reads.
 */
#include "core/pools/template_pool.h"

namespace vlmr {

TemplatePool::TemplatePool(std::string poolName, Template<> recipe, int initialCount,
                           PoolInflationType type, SceneObject* parent, Notifications notifications)
    : _template(std::move(recipe)),
      _inflationType(type),
      _parent(parent),
      _notifications(notifications) {
  if (!_template) return;
  _poolName = std::move(poolName);
  Populate(std::max(initialCount, 1));
}

SceneObject* TemplatePool::Get(bool reset) {
  const std::optional<int> growth = PoolGrowth(_inflationType, Ready(), _objectsInUse);
  if (!_template || !growth) return nullptr;
  // With 1 ready and 3 in use, Double adds 4, which leaves 4 ready after this call.
  Populate(*growth);
  SceneObject* object = _availableObjStack.back().Get();
  _availableObjStack.pop_back();
  // The empty handle is already off the stack, so the next call meets another one, and nothing is
  // counted as lent.
  if (!object) return nullptr;
  ++_objectsInUse;
  if (reset) BroadCastSpawn(*object);
  return object;
}

void TemplatePool::Release(SceneObject& object) {
  --_objectsInUse;
  // Told before the move, so that receivers still find the object under the parent it was used
  // with.
  BroadCastDespawn(object);
  _availableObjStack.emplace_back(object);
  object.SetParent(_parent.Get(), Keep::World);
}

void TemplatePool::Populate(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& object = _template.InstantiateInactive();
    object.SetParent(_parent.Get(), Keep::World);
    _availableObjStack.emplace_back(object);
  }
}

// The member pointer calls the receiver's override, so one walk serves both messages. With None or
// BroadcastMessage neither branch runs.
void TemplatePool::Notify(SceneObject& object, void (IPoolMessageReceiver::*message)()) const {
  if (_notifications == Notifications::PoolListeners) {
    for (auto* listener : object.GetAllInChildren<PoolListenerEvents>()) (listener->*message)();
  } else if (_notifications == Notifications::SendMessage) {
    // By index, because a receiver may add components.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
      // The count was read before the loop, so components added by a receiver do not lengthen this
      // round.
      auto* receiver = dynamic_cast<IPoolMessageReceiver*>(object.Components()[i].get());
      if (receiver) (receiver->*message)();
    }
  }
}

}  // namespace vlmr
