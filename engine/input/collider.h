// Shapes in the world, in their object's own units. An enabled collider is hit by the pointer
// through every camera that draws its layer to the screen; flat ones also overlap each other.
//
//   tile.Add<BoxCollider2D>(Vec2(1, 1));
//   tile.Add<EventTrigger>().On(PointerEventType::Click).Connect(*this, [this] { Flip(); });
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace vlmr {

class Collider : public Component {
 public:
  bool takesPointer = true;

  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const;
  // How far along the world ray it is hit, from either side.
  std::optional<float> Raycast(const Ray& ray) const;

  void OnEnable() override;
  void OnDisable() override { _seat.Leave(); }

 private:
  // The direction has any length, and the answer is in multiples of it.
  virtual std::optional<float> RaycastLocal(const Ray& ray) const = 0;

  Roster<Collider>::Seat _seat;
};

class BoxCollider3D : public Collider {
 public:
  explicit BoxCollider3D(Vec3 size = {1, 1, 1}, Vec3 center = {}) : size(size), center(center) {}

  Vec3 size;
  Vec3 center;

  Bounds LocalBounds() const override;

 private:
  std::optional<float> RaycastLocal(const Ray& ray) const override;
};

// Lies in its object's x-y plane. Overlaps look along the world's z and ignore depth.
class Collider2D : public Collider {
 public:
  struct Edge {
    Vec2 from, to;
  };

  Vec2 offset;
  // Two colliders report their overlap when at least one of them is a trigger.
  bool isTrigger = false;

  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider2D& other) const;
  Bounds LocalBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The outline, without the offset.
  virtual int EdgeCount() const = 0;
  virtual Edge EdgeAt(int index) const = 0;

  std::optional<float> RaycastLocal(const Ray& ray) const override;
  Edge WorldEdge(int index) const;
  bool HasCornerIn(const Collider2D& other) const;

  Roster<Collider2D>::Seat _flatSeat;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}) : size(size) {}

  Vec2 size;

 private:
  int EdgeCount() const override { return 4; }
  Edge EdgeAt(int index) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

  float radius;

 private:
  int EdgeCount() const override;
  Edge EdgeAt(int index) const override;
};

// Outlines may be concave and run either way round; one inside another is a hole.
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points = {}) { SetPoints(std::move(points)); }

  // Makes this the only outline.
  void SetPoints(std::vector<Vec2> points);
  void AddOutline(std::vector<Vec2> points);
  const std::vector<std::vector<Vec2>>& Outlines() const { return _outlines; }

 private:
  int EdgeCount() const override { return static_cast<int>(_edges.size()); }
  Edge EdgeAt(int index) const override { return _edges[index]; }

  std::vector<std::vector<Vec2>> _outlines;
  std::vector<Edge> _edges;
};

// For a component beside a flat collider.
struct ITriggerHandler {
  virtual void OnTriggerEnter(Collider2D& other) = 0;
  // Also when the other is disabled, but not when it is destroyed.
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

}  // namespace vlmr
