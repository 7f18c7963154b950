// A straight road, one cell wide, and the rectangles of cells that lanes and squares cover.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vlmr::ZeduzeDuraru {

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;

  Vec2i Min() const { return {x, y}; }
  Vec2i Max() const { return {x + width, y + height}; }
  Vec2i Size() const { return {width, height}; }
  Vec2 Center() const { return Vec2(Min()) + Vec2(Size()) * 0.5f; }
  int Area() const { return width * height; }
  bool Contains(Vec2i cell) const {
    return cell.x >= x && cell.x < x + width && cell.y >= y && cell.y < y + height;
  }
  bool operator==(const RectInt&) const = default;
};

// Edge lanes run along the border. They only bound the partial lanes, and are never painted.
enum class LaneType {
  EdgeHorizontal,
  EdgeVertical,
  FullHorizontal,
  FullVertical,
  PartialHorizontal,
  PartialVertical
};

struct Lane {
  LaneType Type;
  RectInt LaneRect;

  bool IsEdge() const { return Type <= LaneType::EdgeVertical; }
  bool IsPartial() const { return Type >= LaneType::PartialHorizontal; }
  bool IsHorizontal() const { return static_cast<int>(Type) % 2 == 0; }

  // The row of a horizontal lane, or the column of a vertical one.
  int Line() const { return IsHorizontal() ? LaneRect.y : LaneRect.x; }
  // Along the lane: its first cell, and the one after its last.
  int Start() const { return IsHorizontal() ? LaneRect.x : LaneRect.y; }
  int End() const { return IsHorizontal() ? LaneRect.Max().x : LaneRect.Max().y; }
  // Counts the line just past its end too; saved seeds depend on that.
  bool Reaches(int line) const { return Start() <= line && line <= End(); }

  // In the order in which they are drawn. Throws for an edge lane.
  std::vector<Vec2i> LaneCells() const;
  std::pair<Vec2i, Vec2i> EdgeEnds() const { return {LaneRect.Min(), LaneRect.Max() - 1}; }
  bool ContainsCell(Vec2i cell) const { return LaneRect.Contains(cell); }
};

}  // namespace vlmr::ZeduzeDuraru
