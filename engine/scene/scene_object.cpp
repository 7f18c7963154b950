/*
 * Keeps a tree in which an object's world placement and activity follow from its parent's.
 * Placement is lazy: a setter writes the local value and marks the subtree's matrices stale, and
 * the next read rebuilds them from the ancestors down. Activity is eager: the flags spread through
 * the subtree first, then the affected components are synchronized. Changes to the tree update
 * lists and pointers before any component hears of them, because a step may change the tree again.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace vlmr {
namespace {

// Divides per axis: {6, 4, 5} by {2, 0, 5} gives {3, 0, 1}. Without the test, a flat axis would
// bring infinities or NaN into the placement.
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

SceneObject& CreateInactiveObject(std::string name, SceneObject* parent) {
  return TheWorld().Create(std::move(name), parent);
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
  SceneObject& object = CreateInactiveObject(std::move(name), parent);
  object.SetActive(true);
  return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  RefreshActivity();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Destroy() {
  // The flag keeps a second call from queueing the object twice.
  if (!std::exchange(_doomed, true)) TheWorld()._doomedObjects.emplace_back(this);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
  SceneObject& child = CreateObject(std::move(name), this);
  child.SetLocalPosition(localPosition);
  return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent || _destroyed) return;
  // IsWithin counts the object itself, so this refuses both itself and its descendants. A cycle
  // would make the walks along parents endless.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot hang on itself");
  // Read before the move, because all three are worked out through the present parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Siblings follows _parent: here it is the old list, and after the exchange the new one.
  std::erase(Siblings(), this);
  SceneObject* former = std::exchange(_parent, parent);
  Siblings().push_back(this);
  MarkMatrixStale();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }

  NotifyParentChanged();
  RefreshActivity();
  if (former) former->Notify(&Component::OnChildrenChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // Clamped after the removal, so the size means the end: for A in A, B, C, index 9 becomes 2 and
  // gives B, C, A.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path, Inactive inactive) const {
  return World::FindAmong(_children, path, inactive);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  _position = position;
  MarkMatrixStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  _rotation = rotation;
  _eulerKnown = false;
  MarkMatrixStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  _scale = scale;
  MarkMatrixStale();
}

Vec3 SceneObject::LocalEuler() const { return _eulerKnown ? _euler : ToEuler(_rotation); }

void SceneObject::SetLocalEuler(Vec3 degrees) {
  // Must come first, as it clears _eulerKnown. The given angles are kept beside the rotation, so
  // 370 degrees reads back as 370.
  SetLocalRotation(FromEuler(degrees));
  _euler = degrees;
  _eulerKnown = true;
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

// Undoes each placement from the root down: position, then rotation, then scale. For an unrotated
// root at x 10 with scale 2, world x 16 becomes 6, then 3.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  return DivideOrZero(Inverse(_rotation) * (inParent - _position), _scale);
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameSteps) {
  component->_object = this;
  component->_frameSteps = frameSteps;
  component->_destroyed = _destroyed;
  _components.emplace_back(std::move(component))->Synchronize();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : TheWorld()._roots;
}

// All flags are set before any step runs, so that each step sees the finished state.
void SceneObject::RefreshActivity() {
  // The stack is shared by nested calls. If this one holds entries 0 to 3 and a step changes
  // another object's activity, the inner call works from 4 up and cuts back to 4. Indices are used
  // because growth may move the storage.
  std::vector<Component*>& stack = TheWorld()._activityStack;
  const std::size_t first = stack.size();
  SpreadActivity(stack);
  for (std::size_t i = first; i < stack.size(); ++i) stack[i]->Synchronize();
  stack.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // Descendants depend on this object only through this flag, so when it stays the same the whole
  // subtree does.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (SceneObject* child : _children) child->SpreadActivity(affected);
}

void SceneObject::Notify(void (Component::*step)()) {
  // Goes by index and rereads the size, since a step may add components and move the list.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._created && !component._destroyed) component.RunStep(step);
  }
}

void SceneObject::NotifyParentChanged() {
  Notify(&Component::OnParentChanged);
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

// A stale object has only stale descendants, which ends the walk early.
void SceneObject::MarkMatrixStale() {
  if (std::exchange(_matrixStale, true)) return;
  for (SceneObject* child : _children) child->MarkMatrixStale();
}

void SceneObject::RefreshMatrix() const {
  static constexpr Mat4 kWorld{};
  // LocalToWorld refreshes stale ancestors first. So no fresh object has a stale parent, which
  // lets MarkMatrixStale stop early.
  const Mat4& parent = _parent ? _parent->LocalToWorld() : kWorld;
  if (_rotation == Quat()) {  // As most objects are, which saves most of the work.
    for (int axis = 0; axis < 3; ++axis) _localToWorld[axis] = parent[axis] * _scale[axis];
    _localToWorld[3] =
        parent[0] * _position.x + parent[1] * _position.y + parent[2] * _position.z + parent[3];
  } else {
    _localToWorld = parent * Compose(_position, _rotation, _scale);
  }
  _matrixStale = false;
}

}  // namespace vlmr
