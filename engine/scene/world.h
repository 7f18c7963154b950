// All objects of the run: it owns them, runs their steps, finds them, and loads scenes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class World {
 public:
  explicit World(const std::vector<SceneDefinition>& scenes) : _scenes(scenes) {}

  // At the end of the frame; the last request wins. An unknown scene logs an error and answers
  // false.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  bool HasScene(std::string_view name) const;
  bool IsLoadPending() const { return _requestedScene.has_value(); }
  const std::string& SceneName() const { return _sceneName; }
  int SceneIndex() const { return _sceneIndex; }  // -1 before the first scene.
  // True while the objects of a scene, or of the whole run, are being taken down.
  bool IsTearingDown() const { return _tearingDown; }

  // After the new objects' creation and enable steps, before their first-frame steps.
  Signal<const std::string&> sceneLoaded;
  // When a scene has let go of much of the heap at once, so that its free pages may go back to
  // the system after this frame, as after a scene load.
  Signal<> heapLetGo;

  // Searches go through the roots in order, depth first.
  std::span<SceneObject* const> Roots() const { return _roots; }
  SceneObject* FindByName(std::string_view path, Inactive inactive = Inactive::Skip) const;
  SceneObject* FindByTag(std::string_view tag, Inactive inactive = Inactive::Skip) const;
  template <typename T>
  T* Find(Inactive inactive = Inactive::Skip) const {
    for (const SceneObject* root : _roots) {
      if (!root->IsSearched(inactive)) continue;
      if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const SceneObject* root : _roots) {
      if (root->IsSearched(inactive)) root->Collect(all, inactive);
    }
    return all;
  }
  std::size_t ObjectCount() const { return _objects.size(); }

  // Runs the function as a scene's is run: the steps of what it creates wait until it returns.
  void Assemble(const std::function<void()>& build);

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;
  friend SceneObject& CreateInactiveObject(std::string name, SceneObject* parent);

  static SceneObject* FindAmong(std::span<SceneObject* const> objects, std::string_view path,
                                Inactive inactive);
  SceneObject& Create(std::string name, SceneObject* parent);
  void RunFirstFrameSteps();
  void RunFrameStep(Component::FrameStep step);
  void ForEachLiveComponent(const std::function<void(Component&)>& visit);
  void FinishFrame();
  void SwitchScene(int index);
  void TearDown(bool survivorsToo);
  void Sweep();
  void SweepOnce();
  void Condemn(SceneObject& object, std::vector<SceneObject*>& objects,
               std::vector<Component*>& components);
  void Release(std::span<SceneObject* const> objects, std::span<Component* const> components);

  const std::vector<SceneDefinition>& _scenes;
  std::string _sceneName;
  int _sceneIndex = -1;
  std::optional<int> _requestedScene;
  bool _assembling = false;
  bool _tearingDown = false;

  Roster<Component> _awaitingFirstFrame;
  Roster<Component> _frameSteps[Component::kFrameStepCount];
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Handle<SceneObject>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  std::vector<Component*> _unassembled;    // Their steps wait for the end of Assemble.
  std::vector<Component*> _activityStack;  // Scratch space, shared by nested changes of activity.
};

inline World& TheWorld() { return Engine::Current().Objects(); }

}  // namespace vlmr
