/*
 * Loading and destruction are both put off: a request leaves only an index or a handle behind, and
 * FinishFrame acts on it, sweeping the doomed first and then switching scenes. A sweep marks what
 * goes, runs its last steps while it is all still allocated, and only then unlinks and frees it.
 * Rounds repeat until no step has doomed anything more. Creation waits in a similar way:
 * components gathered during Assemble are synchronized when the outermost call ends.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/prefetch.h"

namespace vlmr {
namespace {

SceneObject* FindTagged(std::span<SceneObject* const> objects, std::string_view tag,
                        Inactive inactive) {
  // An object is tested before its children, and its whole subtree before its next sibling.
  // Skipping an object skips what is under it, so its own flag is enough when the search begins at
  // the roots.
  for (SceneObject* object : objects) {
    if (!object->IsActiveSelf() && inactive == Inactive::Skip) continue;
    if (object->Tag() == tag) return object;
    if (SceneObject* found = FindTagged(object->Children(), tag, inactive)) return found;
  }
  return nullptr;
}

}  // namespace

bool World::LoadScene(std::string_view name) {
  const auto found = std::ranges::find(_scenes, name, &SceneDefinition::name);
  // The position in the list is the build index; of two scenes with the same name the first is
  // taken.
  if (found != _scenes.end()) return LoadScene(static_cast<int>(found - _scenes.begin()));
  LogError("[World::LoadScene] There is no scene named \"{}\"", name);
  return false;
}

bool World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(_scenes)) {
    LogError("[World::LoadScene] There is no scene at build index {}", buildIndex);
    return false;
  }
  // Only the index is kept, so a later valid request replaces this one, while a refused one leaves
  // it pending.
  _requestedScene = buildIndex;
  return true;
}

bool World::HasScene(std::string_view name) const {
  return std::ranges::find(_scenes, name, &SceneDefinition::name) != _scenes.end();
}

SceneObject* World::FindByName(std::string_view path, Inactive inactive) const {
  return FindAmong(_roots, path, inactive);
}

SceneObject* World::FindByTag(std::string_view tag, Inactive inactive) const {
  return FindTagged(_roots, tag, inactive);
}

SceneObject* World::FindAmong(std::span<SceneObject* const> objects, std::string_view path,
                              Inactive inactive) {
  const std::size_t slash = path.find('/');
  for (SceneObject* object : objects) {
    if (!object->IsSearched(inactive)) continue;
    if (object->Name() == path) return object;
    SceneObject* found = nullptr;
    // For "Yard/Gate/Lock" the object "Yard" is asked for "Gate/Lock". Without a slash this test
    // cannot hold, since the whole path was compared above, so npos + 1 is never used.
    if (object->Name() == path.substr(0, slash)) {
      found = object->Find(path.substr(slash + 1), inactive);
    }
    // The path may also begin further down, so the whole of it is tried inside this object before
    // the next one.
    if (!found) found = object->Find(path, inactive);
    if (found) return found;
  }
  return nullptr;
}

void World::Assemble(const std::function<void()>& build) {
  const bool nested = std::exchange(_assembling, true);
  RunGuarded("World::Assemble", build);
  _assembling = nested;
  // A nested call leaves its components to the outermost one, which sees them all wired.
  if (nested) return;
  // The list is taken out first, so a component that joins it during the loop cannot upset the
  // iteration.
  for (Component* component : std::exchange(_unassembled, {})) component->Synchronize();
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  object._activeSelf = object._activeInHierarchy = false;
  object._parent = parent;
  if (parent) object._layer = parent->_layer;
  object.Siblings().push_back(&object);
  return object;
}

void World::RunFirstFrameSteps() {
  while (_awaitingFirstFrame.Size() > 0) {
    _awaitingFirstFrame.ForEach([](Component& component) {
      // Leaving comes before the step, so the roster drains even as steps add components; the
      // outer loop then serves those too.
      component._seats->firstFrame.Leave();
      component._started = true;
      component.RunStep(&Component::OnFirstFrame);
    });
  }
}

void World::RunFrameStep(Component::FrameStep step) {
  // Indexed by FrameStep, so the order here must match that enum.
  static constexpr void (Component::*kSteps[])() = {&Component::FixedUpdate, &Component::Update,
                                                    &Component::LateUpdate,
                                                    &Component::OnEndOfFrame};
  RunFirstFrameSteps();
  _frameSteps[step].ForEach([step](Component& component) { component.RunStep(kSteps[step]); },
                            [](auto upcoming) {
                              // The component's base and its first few fields; later the object
                              // that it points to.
                              Prefetch<sizeof(Component) + 32>(upcoming(16));
                              // This component was itself prefetched eight visits ago, so reading
                              // its object pointer should seldom stall. There may be none that far
                              // ahead, hence the test.
                              if (const Component* component = upcoming(8))
                                component->Object().PrefetchPlace();
                            });
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
  // The list is gathered before the first visit, so components that a visit adds are not visited.
  for (Component* component : FindAll<Component>()) {
    if (component->_created) RunGuarded(component->Object().Name(), [&] { visit(*component); });
  }
}

void World::FinishFrame() {
  Sweep();
  // The request is cleared before the switch, so a LoadScene made by a destroy step or by the new
  // scene's build stands until the next call.
  if (const auto index = std::exchange(_requestedScene, std::nullopt)) SwitchScene(*index);
}

void World::SwitchScene(int index) {
  _tearingDown = true;
  TearDown(/*survivorsToo=*/false);
  _tearingDown = false;
  // Set before the build, so that code run by it already sees the new index and name.
  _sceneIndex = index;
  _sceneName = _scenes[index].name;
  Assemble(_scenes[index].build);
  Sweep();  // What destroyed itself on creation takes no part in the scene.
  sceneLoaded.EmitGuarded("World::sceneLoaded", _sceneName);
}

void World::TearDown(bool survivorsToo) {
  // More than one round only when a destroy step creates objects.
  while (true) {
    for (SceneObject* root : _roots) {
      // Persistence counts on roots alone: a persistent object below a root goes with that root.
      if (survivorsToo || !root->_persistent) root->Destroy();
    }
    if (_doomedObjects.empty()) return;
    Sweep();
  }
}

void World::Sweep() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) SweepOnce();
}

void World::SweepOnce() {
  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
  for (const auto& object : std::exchange(_doomedObjects, {})) {
    if (object) Condemn(*object, objects, components);
  }
  for (const auto& component : std::exchange(_doomedComponents, {})) {
    // A component condemned with its object is already marked, so it is not listed again and its
    // OnDestroy cannot run twice.
    if (component && !std::exchange(component->_destroyed, true)) {
      components.push_back(component.Get());
    }
  }
  // Two separate passes: all are synchronized before the first OnDestroy runs, and none is freed
  // until Release.
  for (Component* component : components) component->Synchronize();
  for (Component* component : components) {
    if (component->_created) component->RunStep(&Component::OnDestroy);
  }
  Release(objects, components);
}

void World::Condemn(SceneObject& object, std::vector<SceneObject*>& objects,
                    std::vector<Component*>& components) {
  // An object can be doomed by itself and again through its parent. With child and then parent
  // doomed, the child's subtree is listed first, and the walk down from the parent stops at the
  // child.
  if (std::exchange(object._destroyed, true)) return;
  object._doomed = true;
  objects.push_back(&object);
  for (const auto& component : object._components) {
    component->_destroyed = true;
    components.push_back(component.get());
  }
  for (SceneObject* child : object._children) Condemn(*child, objects, components);
}

void World::Release(std::span<SceneObject* const> objects, std::span<Component* const> components) {
  for (SceneObject* object : objects) object->Expire();
  for (Component* component : components) component->Expire();

  std::vector<SceneObject*> bereaved;
  for (SceneObject* object : objects) {
    SceneObject* parent = object->_parent;
    // The first destroyed child erases all its destroyed siblings too, so the parent is noted
    // once: with two children gone the counts are 2 and then 0.
    if (parent && !parent->_destroyed &&
        std::erase_if(parent->_children, [](SceneObject* child) { return child->_destroyed; })) {
      bereaved.push_back(parent);
    }
    // A child that came during the destroy steps follows in the next round.
    for (SceneObject* child : object->_children) {
      if (child->_destroyed) continue;
      // Its parent is about to be freed, so the child becomes a root and is doomed from there.
      child->_parent = nullptr;
      _roots.push_back(child);
      child->Destroy();
    }
  }
  std::erase_if(_roots, [](SceneObject* root) { return root->_destroyed; });

  for (Component* component : components) {
    // A destroyed object frees its components with itself, so only those whose object lives on are
    // erased here. This loop reads the objects, so it must come before they are freed.
    if (component->_object->_destroyed) continue;
    std::erase_if(component->_object->_components,
                  [component](const auto& owned) { return owned.get() == component; });
  }
  std::erase_if(_objects, [](const auto& object) { return object->_destroyed; });
  // Told last, when the lists are settled and the dead are freed.
  for (SceneObject* parent : bereaved) parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace vlmr
