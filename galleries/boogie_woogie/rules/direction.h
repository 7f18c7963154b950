// The ways in which a cube can move; y grows upward.
#pragma once

#include "core/grid/ai_grid_data.h"

namespace vlmr::ZeduzeDuraru {

enum class Direction { Left, Right, Up, Down, Stop };

inline constexpr Direction kDirections[] = {Direction::Left, Direction::Right, Direction::Up,
                                            Direction::Down};

namespace BWDirectionHelpers {

// Into the grid, from a cell just outside it.
Direction GetEntranceDirection(Vec2i entrance, const GridShape& grid);

// These three log an error for Stop, and answer it.
Direction GetCwDirFrom(Direction dir);
Direction GetCcwDirFrom(Direction dir);
Direction GetOppositeDirection(Direction dir);
bool AreOpposites(Direction newDir, Direction currentDir);

inline bool IsHorizontal(Direction dir) {
  return dir == Direction::Left || dir == Direction::Right;
}
// One cell that way; nothing for Stop.
Vec2i StepOf(Direction dir);
// Sideways wins over up and down, and no movement counts as Right.
Direction Get2DVectorDirection(Vec2i vector);

}  // namespace BWDirectionHelpers
}  // namespace vlmr::ZeduzeDuraru
