// The scene's stocks of wall lines and of cars, made once so that showing a level creates neither.
#pragma once

#include <optional>
#include <vector>

#include "core/pools/template_pool.h"
#include "core/singletons/scene_singleton.h"

namespace vlmr::DarIrovUved {

class NYCPools final : public SceneSingleton<NYCPools> {
 public:
  TemplatePool& Walls() { return _walls.value(); }

  void OnCreate() override;

 private:
  std::optional<TemplatePool> _walls;
};

struct ObjectsPool {
  Template<> obj;
  int numberObjects = 100;
};

// A fixed number of each kind of object. One counts as lent for as long as it is active.
class SimplePool final : public SceneSingleton<SimplePool> {
 public:
  // The first inactive one of that kind. When all are lent, this is logged and there is none.
  SceneObject* GiveObj(int numElement) const;
  void Takeobj(SceneObject& object);
  // From now on it gives nothing.
  void Reset() { _instances.clear(); }

  void OnCreate() override;

  std::vector<ObjectsPool> ObjectsList;

 private:
  Handle<SceneObject> _stock;
  std::vector<std::vector<Handle<SceneObject>>> _instances;
};

}  // namespace vlmr::DarIrovUved
