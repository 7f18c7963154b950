// Jobs on an object and its children.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace vlmr::HVTransformExtensions {

// The parent is childless at once, though the children last until the end of the frame.
void DestroyAllChildren(SceneObject& parent);
// Each descendant comes after its own children; the parent itself is not visited.
void ExecuteForAllChildren(SceneObject& parent, const std::function<void(SceneObject&)>& action);
// To the world's origin, without rotation, at a local scale of 1.
void Reset(SceneObject& object);

template <typename T>
std::vector<T*> GetComponentsInDirectChildren(const SceneObject& parent) {
  std::vector<T*> components;
  for (const SceneObject* child : parent.Children()) {
    if (T* component = child->Get<T>()) components.push_back(component);
  }
  return components;
}

}  // namespace vlmr::HVTransformExtensions
