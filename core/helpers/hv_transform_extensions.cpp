#include "core/helpers/hv_transform_extensions.h"

namespace vlmr::HVTransformExtensions {
namespace {

std::vector<SceneObject*> SnapshotOfChildren(const SceneObject& parent) {
  return {parent.Children().begin(), parent.Children().end()};
}

}  // namespace

void DestroyAllChildren(SceneObject& parent) {
  for (SceneObject* child : SnapshotOfChildren(parent)) {
    child->Destroy();
    // Away from its parent it must not wake up, be found, or be drawn in the wrong place.
    child->SetActive(false);
    child->SetParent(nullptr, Keep::World);
  }
}

void ExecuteForAllChildren(SceneObject& parent, const std::function<void(SceneObject&)>& action) {
  for (SceneObject* child : SnapshotOfChildren(parent)) {
    ExecuteForAllChildren(*child, action);
    if (action) action(*child);
  }
}

void Reset(SceneObject& object) {
  object.SetPosition({});
  object.SetRotation({});
  object.SetLocalScale({1, 1, 1});
}

}  // namespace vlmr::HVTransformExtensions
