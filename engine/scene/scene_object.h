// A named node of the scene: a place in space, ordered children, and components. The world owns it;
// keep it in a Handle. A plain reference or pointer is good until the end of the frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/prefetch.h"
#include "engine/base/small_pool.h"
#include "engine/scene/component.h"

namespace vlmr {

// A set of the layers 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << (layer & 31); }

// What a search does with inactive objects.
enum class Inactive { Skip, Include };
// Which placement an object keeps when it gets a new parent.
enum class Keep { Local, World };

class alignas(64) SceneObject final : public Trackable, public Pooled {
 public:
  // Use CreateObject or AddChild.
  explicit SceneObject(std::string name) : _name(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // Life.
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // With its descendants, at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return _doomed; }
  // Lets a root object and its descendants survive scene loads.
  void KeepAcrossScenes() { _persistent = true; }

  // Hierarchy.
  // A new, active last child on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {});
  SceneObject* Parent() const { return _parent; }
  void SetParent(SceneObject* parent, Keep keep = Keep::Local);
  // Changing the children ends the span's life.
  std::span<SceneObject* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  // Clamped; the last sibling is drawn on top in UI.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // True also for the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  // The first descendant of that name, depth first. In "A/B", B is looked for anywhere below an A.
  SceneObject* Find(std::string_view path, Inactive inactive = Inactive::Include) const;

  // Placement relative to the parent.
  Vec3 LocalPosition() const { return _position; }
  const Quat& LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  // The angles last set, as they were given; worked out from the rotation otherwise.
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);

  // Placement in the world.
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;  // Exact only when no ancestor is both rotated and unevenly scaled.
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  const Mat4& LocalToWorld() const {
    if (_matrixStale) RefreshMatrix();
    return _localToWorld;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
  // An axis scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. On a live object the creation and enable steps run before Add returns.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::FrameStepsOf<T>());
    return added;
  }
  template <typename T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // Adding a component ends the span's life.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  // In these searches T may also be an interface. The object itself is always searched.
  template <typename T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  template <typename T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* found = Get<T>()) return found;
    for (const SceneObject* child : _children) {
      if (!child->IsSearched(inactive)) continue;
      if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    Collect(all, inactive);
    return all;
  }

  // For walks over many objects: ask for what moving, collecting or drawing this one will read.
  void PrefetchPlace() const { vlmr::Prefetch<kCacheLine>(this); }
  void Prefetch() const { vlmr::Prefetch<3 * kCacheLine>(this); }
  void PrefetchMatrix() const { vlmr::Prefetch<kCacheLine>(&_localToWorld); }

 private:
  friend class Component;
  friend class World;

  template <typename T>
  void Collect(std::vector<T*>& all, Inactive inactive) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const SceneObject* child : _children) {
      if (child->IsSearched(inactive)) child->Collect(all, inactive);
    }
  }
  bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }

  void Attach(std::unique_ptr<Component> component, std::uint8_t frameSteps);
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Notify(void (Component::*step)());
  void NotifyParentChanged();
  void MarkMatrixStale();
  void RefreshMatrix() const;

  // What every frame reads fills the first three cache lines: moving an object reads and writes the
  // first, and drawing it reads the third.
  static constexpr std::size_t kCacheLine = 64;
  mutable bool _matrixStale = true;
  bool _eulerKnown = true;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  Vec3 _position;
  std::vector<SceneObject*> _children;

  int _layer = 0;
  Vec3 _scale{1, 1, 1};
  Quat _rotation;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> _components;

  mutable Mat4 _localToWorld;

  Vec3 _euler;
  bool _persistent = false;
  bool _doomed = false;
  bool _destroyed = false;
  std::string _name;
  std::string _tag;
};

// A new, active object: the last child of the parent, or a root of the current scene.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
// The same, but inactive, so that it can be wired before any of its steps runs.
SceneObject& CreateInactiveObject(std::string name, SceneObject* parent = nullptr);

}  // namespace vlmr
