// Where a UI rectangle sits in its parent. Lengths are canvas units (pixels at 1280 x 720), with x
// to the right and y up.
//
//   Anchored(anchor::kTopLeft, {24, -24}, {200, 64})   Centered({640, 360})
//   Stretched(16)   Docked(Edge::Bottom, 96)   Spanning({0, 0}, {0.5f, 1})
#pragma once

#include "engine/base/math.h"

namespace vlmr {

// Also the index of that coordinate in a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };

enum class Edge { Left, Right, Top, Bottom };

// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Distances inwards from the four edges.
struct Margins {
  constexpr Margins(float all = 0) : Margins(all, all) {}
  constexpr Margins(float horizontal, float vertical)
      : Margins(horizontal, horizontal, vertical, vertical) {}
  constexpr Margins(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  float Sum(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
  // Where layout begins: the left or the top.
  float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
  bool operator==(const Margins&) const = default;

  float left, right, top, bottom;
};

struct Placement {
  // The part of the parent that the rectangle follows: a point, a line or an area.
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  // The point of the rectangle that is its object's origin, about which it turns and scales.
  Vec2 pivot = anchor::kCenter;
  // The pivot's distance from the same point of the anchored part.
  Vec2 position{0, 0};
  // How much larger than the anchored part the rectangle is.
  Vec2 sizeDelta{100, 100};

  bool operator==(const Placement&) const = default;
};

// The rectangle's point `anchor`, its pivot, lies `offset` from the same point of the parent.
Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size);
Placement Centered(Vec2 size, Vec2 offset = {0, 0});
// Covers the parent.
Placement Stretched(Margins margins = {});
// Covers the part of the parent between two fractions of its size.
Placement Spanning(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});
// A bar along one edge of the parent, with its pivot on that edge.
Placement Docked(Edge edge, float thickness, Margins margins = {});

}  // namespace vlmr
