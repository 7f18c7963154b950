/*
 * Flattens the scene tree into a list of items to draw and a list of their places, whose sorted
 * order is the drawing order. The walk goes depth first and hands down alpha, clip and the place
 * of the nearest group. Visit deals with plain objects and leaves those with groups or modifiers
 * to VisitChanging. ForEach and Clip read what the last Collect left, so Collect must run first.
 */
#include "engine/render/draw_queue.h"

#include <bit>

#include "engine/render/draw_group.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace vlmr {
namespace {

// Depths closer than one step count as equal, so that rounding errors cannot make things flicker.
constexpr float kDepthStepsPerUnit = 1 << 14;
// At this limit the steps reach 65536 * 16384 = 2^30, which still fits an int.
constexpr float kFarthest = 1 << 16;

// Packs both keys into one number that orders by sortingOrder first, then from far to near.
// Flipping the sign bit makes unsigned order agree with signed order: -1 becomes 0x7fffffff and 0
// becomes 0x80000000. With z = 2 the depth is -32768 steps, with z = 1 it is -16384, so the
// farther one comes earlier.
std::uint64_t RankOf(int sortingOrder, float z) {
  const auto ascending = [](int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000u; };
  const float steps = Clamp(-z, -kFarthest, kFarthest) * kDepthStepsPerUnit;
  const int nearness = static_cast<int>(steps + std::copysign(0.5f, steps));
  return std::uint64_t{ascending(sortingOrder)} << 32 | ascending(nearness);
}

}  // namespace

void DrawQueue::Collect() {
  _items.clear();
  _order.clear();
  _clips.clear();
  _units = 0;
  VisitAll(TheWorld().Roots(), {});
  // No two places share an item index, so equals follow the order of the walk although std::sort
  // is not stable.
  if (!std::is_sorted(_order.begin(), _order.end())) std::sort(_order.begin(), _order.end());
}

void DrawQueue::Foresee(const DrawItem& item) {
  Prefetch<sizeof(SpriteRenderer)>(item.renderer);
  item.object->PrefetchMatrix();
}

void DrawQueue::VisitAll(std::span<SceneObject* const> objects, const Inherited& inherited) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (i + 3 * kLookAhead < objects.size()) {
      // Each stage reads what an earlier one asked for: at i = 0 these are object 12, the
      // component array of object 8 and the components of object 4.
      objects[i + 3 * kLookAhead]->Prefetch();
      __builtin_prefetch(objects[i + 2 * kLookAhead]->Components().data());
      for (const auto& component : objects[i + kLookAhead]->Components()) {
        Prefetch<sizeof(Renderer)>(component.get());
      }
    }
    Visit(*objects[i], inherited);
  }
}

void DrawQueue::Visit(const SceneObject& object, const Inherited& inherited) {
  if (!object.IsActiveSelf()) return;
  const std::span<const std::unique_ptr<Component>> components = object.Components();
  if (components.size() > kMostComponents) [[unlikely]]
    return VisitChanging(object, inherited);
  std::uint32_t renderers = 0;  // One bit for each component.
  bool changes = false;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const Role role = RoleOf(*components[i]);
    renderers |= std::uint32_t{role == Role::Renderer} << i;
    changes |= role == Role::Group || role == Role::Modifier;
  }
  // Most objects pass on what they inherit as it is.
  if (changes) [[unlikely]]
    return VisitChanging(object, inherited);
  // Takes the lowest bit and clears it, so renderers come in component order: 0b0110 gives 1, then
  // 2.
  for (; renderers != 0; renderers &= renderers - 1) {
    Component& renderer = *components[std::countr_zero(renderers)];
    if (renderer.IsActiveAndEnabled()) Add(static_cast<Renderer&>(renderer), inherited);
  }
  if (object.ChildCount() > 0) VisitAll(object.Children(), inherited);
}

// The groups and modifiers of an object apply to all its renderers, so these come last.
void DrawQueue::VisitChanging(const SceneObject& object, Inherited inherited) {
  // Inherited is a copy here, so what groups and modifiers change reaches the children but not the
  // siblings.
  const std::span<const std::unique_ptr<Component>> components = object.Components();
  for (const auto& component : components) {
    const Role role = RoleOf(*component);
    if (role == Role::Group && !EnterGroup(static_cast<DrawGroup&>(*component), inherited)) return;
    if (role == Role::Modifier && !Modify(*component, inherited.item)) return;
  }
  for (const auto& component : components) {
    if (RoleOf(*component) == Role::Renderer && component->IsActiveAndEnabled()) {
      Add(static_cast<Renderer&>(*component), inherited);
    }
  }
  if (object.ChildCount() > 0) VisitAll(object.Children(), inherited);
}

bool DrawQueue::EnterGroup(const DrawGroup& group, Inherited& inherited) {
  const DrawGroup*& outermost = inherited.item.outermostGroup;
  // A nested group without overrideSorting stays in the unit it inherited. Below an overlay or
  // onlyCamera group the nested ones take the outermost depth, so only sortingOrder and the walk
  // separate them.
  if (!outermost || group.overrideSorting) {
    if (!outermost) outermost = &group;
    const bool onScreen = outermost->overlay || outermost->onlyCamera;
    const float z = (onScreen ? *outermost : group).Object().Position().z;
    inherited.place = {RankOf(group.sortingOrder, z), _units++};
  }
  return group.IsEnabled();
}

bool DrawQueue::Modify(const Component& modifier, DrawItem& item) {
  if (!modifier.IsActiveAndEnabled()) return true;
  const auto& effect = static_cast<const DrawModifier&>(modifier);
  if (const std::optional<Rect> rect = effect.DrawClip()) {
    // The former clip becomes the parent, also when one object has several clips.
    _clips.push_back({&modifier.Object(), *rect, item.clip});
    item.clip = static_cast<int>(_clips.size()) - 1;
  }
  item.alpha *= effect.DrawAlpha();
  return item.alpha > 0;
}

void DrawQueue::Add(Renderer& renderer, const Inherited& inherited) {
  if (renderer.GetColor().a <= 0) return;
  Place& place = _order.emplace_back(inherited.place);
  if (!inherited.item.outermostGroup) {
    place.rank = RankOf(renderer.SortingOrder(), renderer.Object().Position().z);
    place.unit = _units++;
  }
  // Items of one group share rank and unit, so this index, which grows along the walk, decides
  // between them.
  place.item = static_cast<std::uint32_t>(_items.size());
  DrawItem& item = _items.emplace_back(inherited.item);
  item.renderer = &renderer;
  item.object = &renderer.Object();
  item.layer = item.object->Layer();
}

DrawQueue::Role DrawQueue::RoleOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  // Types that fall on the same slot replace each other, which costs another Classify but gives no
  // wrong role.
  KnownRole& known = _roles[reinterpret_cast<std::uintptr_t>(type) / sizeof(void*) % _roles.size()];
  if (known.type != type) [[unlikely]]
    known = {type, Classify(component)};
  return known.role;
}

DrawQueue::Role DrawQueue::Classify(const Component& component) {
  if (dynamic_cast<const Renderer*>(&component)) return Role::Renderer;
  if (dynamic_cast<const DrawGroup*>(&component)) return Role::Group;
  return dynamic_cast<const DrawModifier*>(&component) ? Role::Modifier : Role::None;
}

}  // namespace vlmr
