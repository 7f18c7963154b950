// Base of the components of which a scene holds exactly one.
//
//   class Curator : public SceneSingleton<Curator> {
//     void OnCreate() override {
//       SceneSingleton::OnCreate();
//       if (IsMarkedForDestroy()) return;
//   ...
//   Curator::Instance()->Greet();
#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/world.h"

namespace vlmr {

// The part of a scene singleton that does not depend on its type.
class SceneSingletonBase : public Component {
 public:
  // This one came second, and its object is on its way out. Of its own steps, only the rest of
  // OnCreate and OnDestroy still run.
  bool IsMarkedForDestroy() const { return _markedForDestroy; }

  bool dontDestroyOnLoad = false;  // Read by the creation step.

 protected:
  // Once per type and run, in the creation step of the first instance.
  virtual void Init() {}

  void GiveWayTo(const Component& registered);
  static SceneObject& CreateTemporaryObject(const std::type_info& type);
  static void ReportFailedCreation(const std::type_info& type);

 private:
  bool _markedForDestroy = false;
};

template <typename T>
class SceneSingleton : public SceneSingletonBase {
 public:
  // The registered T, else the first active one in the scene, else a temporary one. It may be empty
  // while a scene is taken down, so test it in OnDisable and OnDestroy.
  static const Handle<T>& Instance() {
    Registration& registration = Service<Registration>();
    if (!registration.instance) registration.instance = TheWorld().Find<T>();
    if (!registration.instance && !TheWorld().IsTearingDown()) CreateTemporary(registration);
    return registration.instance;
  }
  // Does not search.
  static bool InstanceIsNull() { return !Service<Registration>().instance; }
  static bool IsTemporaryInstance() { return Service<Registration>().temporary; }

  void OnCreate() override {
    Registration& registration = Service<Registration>();
    T* self = static_cast<T*>(this);
    if (!registration.instance) registration.instance = self;
    if (registration.instance != self) return GiveWayTo(*registration.instance);
    if (!std::exchange(registration.initialized, true)) Init();
    if (dontDestroyOnLoad) Object().KeepAcrossScenes();
  }
  void OnQuit() override { Service<Registration>().instance = nullptr; }

 private:
  struct Registration {
    Handle<T> instance;
    bool temporary = false;
    bool initialized = false;
  };

  static void CreateTemporary(Registration& registration) {
    registration.temporary = true;
    SceneObject& object = CreateTemporaryObject(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
      registration.instance = object.Add<T>();
    } else {
      ReportFailedCreation(typeid(T));
      object.Destroy();
    }
  }
};

}  // namespace vlmr
