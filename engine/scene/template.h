// A recipe for objects that are made while the game runs. Each is built inactive, wired, and only
// then activated. T is what the caller wants of it: the object, or its main component.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace vlmr {

template <typename T = SceneObject>
class Template {
 public:
  Template() = default;
  Template(std::string name, std::function<T&(SceneObject&)> build)
      : _name(std::move(name)), _build(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(_build); }
  const std::string& Name() const { return _name; }

  T& Instantiate(SceneObject* parent = nullptr) const {
    SceneObject& object = CreateInactiveObject(_name, parent);
    T& built = _build(object);
    object.SetActive(true);
    return built;
  }

  T& InstantiateInactive(SceneObject* parent = nullptr) const {
    return _build(CreateInactiveObject(_name, parent));
  }

 private:
  std::string _name;
  std::function<T&(SceneObject&)> _build;
};

}  // namespace vlmr
