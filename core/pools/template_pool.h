// Ready instances of one template, for views that show and hide many alike. They are children of
// the pool's parent and go with it; the pool never activates, deactivates or destroys one that it
// lent.
//
//   TemplatePool walls("Walls", wallTemplate, 2000, PoolInflationType::Increment, &Object());
//   SceneObject* wall = walls.Get(false);
#pragma once

#include <string>
#include <vector>

#include "core/pools/pool_inflation.h"
#include "engine/base/signal.h"
#include "engine/scene/template.h"

namespace vlmr {

// For a component of a pooled object, to be told by Notifications::SendMessage.
class IPoolMessageReceiver {
 public:
  virtual ~IPoolMessageReceiver() = default;
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
};

class PoolListenerEvents final : public Component, public IPoolMessageReceiver {
 public:
  void OnSpawn() override { onSpawn.Emit(); }
  void OnDespawn() override { onDespawn.Emit(); }

  Signal<> onSpawn;
  Signal<> onDespawn;
};

class TemplatePool {
 public:
  enum class Notifications {
    None,
    PoolListeners,     // The PoolListenerEvents of the object and of its active descendants.
    SendMessage,       // Every IPoolMessageReceiver of the object itself.
    BroadcastMessage,  // Reaches nobody.
  };

  // Makes at least one instance. Without a template the pool stays empty and nameless.
  TemplatePool(std::string poolName, Template<> recipe, int initialCount, PoolInflationType type,
               SceneObject* parent, Notifications notifications = Notifications::None);

  // The object that came in last, as it is: a new one is inactive. None when that one has been
  // destroyed. With reset, it is told of its spawning.
  SceneObject* Get(bool reset);
  // Tells the object, and takes it back under the parent, in the same place in the world.
  void Release(SceneObject& object);

  void BroadCastSpawn(SceneObject& object) const { Notify(object, &IPoolMessageReceiver::OnSpawn); }
  void BroadCastDespawn(SceneObject& object) const {
    Notify(object, &IPoolMessageReceiver::OnDespawn);
  }

  const std::string& Name() const { return _poolName; }
  int Ready() const { return static_cast<int>(_availableObjStack.size()); }
  int ObjectsInUse() const { return _objectsInUse; }

 private:
  void Populate(int count);
  void Notify(SceneObject& object, void (IPoolMessageReceiver::*message)()) const;

  std::string _poolName;
  Template<> _template;
  PoolInflationType _inflationType;
  Handle<SceneObject> _parent;
  Notifications _notifications;
  std::vector<Handle<SceneObject>> _availableObjStack;
  int _objectsInUse = 0;
};

}  // namespace vlmr
