// How the block moves: on through straight stretches and bends, up to a crossing or a dead end.
#pragma once

#include <optional>
#include <vector>

#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

bool CanMove(const NYCLevelGrid& grid, Vec2i from, Side direction);

// What a sliding block finds on the cell that it is about to enter.
struct SlideOutlook {
  std::optional<Side> onward;  // None where it stops.
  bool deadEnd = false;
};
// A branch that is only one cell long does not make a crossing.
SlideOutlook LookAhead(const NYCLevelGrid& grid, Vec2i cell, Side direction);

// The cells that a slide enters, in order; none when it cannot start.
std::vector<Vec2i> TraceSlide(const NYCLevelGrid& grid, Vec2i from, Side direction);

// Back along the trail; left when there is none.
Side GetPlayerTailDir(const NYCLevelGrid& grid, Vec2i cell);

enum class SwipeType { None, Left, Right, Up, Down, Other };
// The tolerance is the cosine of the widest angle to an axis that still counts.
SwipeType GetSwipe(Vec2 delta, float tolerance);
// A swipe that is not clear goes right, towards the exit.
Side DirectionOf(SwipeType swipe);

}  // namespace vlmr::DarIrovUved
