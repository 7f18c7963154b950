// Walks the scene for what is visible, and puts it in drawing order. The order is the same for all
// cameras, because they all look towards +z.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {

class Component;
class DrawGroup;
class Renderer;
class SceneObject;

// A clipping rectangle, inside those of its ancestors.
struct ClipNode {
  const SceneObject* object;
  Rect rect;
  int parent;  // -1 for none.
};

struct DrawItem {
  Renderer* renderer = nullptr;
  const SceneObject* object = nullptr;
  const DrawGroup* outermostGroup = nullptr;
  float alpha = 1;
  int clip = -1;
  int layer = 0;  // Of the object.
};

class DrawQueue {
 public:
  void Collect();

  // The wanted ones, from back to front.
  template <typename Filter, typename Visit>
  void ForEach(Filter isWanted, Visit visit) {
    _wanted.clear();
    for (const Place& place : _order) {
      if (const DrawItem& item = _items[place.item]; isWanted(item)) _wanted.push_back(&item);
    }
    for (std::size_t i = 0; i < _wanted.size(); ++i) {
      if (i + kLookAhead < _wanted.size()) Foresee(*_wanted[i + kLookAhead]);
      visit(*_wanted[i]);
    }
  }
  const ClipNode& Clip(int index) const { return _clips[index]; }

 private:
  // Both walks ask for their memory this many steps early.
  static constexpr std::size_t kLookAhead = 4;
  // More on one object take the longer way.
  static constexpr std::size_t kMostComponents = 32;

  struct Place {
    std::uint64_t rank = 0;  // The sorting order, then the depth.
    std::uint32_t unit = 0;  // Keeps a group together among equals.
    std::uint32_t item = 0;

    auto operator<=>(const Place&) const = default;
  };
  struct Inherited {
    DrawItem item;
    Place place;  // Of the nearest group that is a unit.
  };
  enum class Role : std::uint8_t { None, Renderer, Group, Modifier };
  struct KnownRole {
    const std::type_info* type = nullptr;
    Role role = Role::None;
  };

  static void Foresee(const DrawItem& item);
  void VisitAll(std::span<SceneObject* const> objects, const Inherited& inherited);
  void Visit(const SceneObject& object, const Inherited& inherited);
  void VisitChanging(const SceneObject& object, Inherited inherited);
  // Both answer false when nothing on or below the object shows.
  bool EnterGroup(const DrawGroup& group, Inherited& inherited);
  bool Modify(const Component& modifier, DrawItem& item);
  void Add(Renderer& renderer, const Inherited& inherited);
  Role RoleOf(const Component& component);
  static Role Classify(const Component& component);

  std::vector<DrawItem> _items;
  std::vector<Place> _order;
  std::vector<const DrawItem*> _wanted;  // Kept only for its capacity.
  std::vector<ClipNode> _clips;
  std::uint32_t _units = 0;
  // Saves three dynamic casts for every component in every frame.
  std::array<KnownRole, 1024> _roles;
};

}  // namespace vlmr
