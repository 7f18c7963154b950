/*
 * Turns directions into other directions and into cell steps, without keeping any state. The turns
 * and the opposite are small tables that LookUp indexes by the enum's value, so they rely on the
 * order of Direction. Stop lies past their end, which is how it comes to be logged and answered.
 */
#include "galleries/boogie_woogie/rules/direction.h"

#include <array>

#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru::BWDirectionHelpers {

using enum Direction;

namespace {

// The answers stand in the order Left, Right, Up, Down.
Direction LookUp(Direction dir, std::array<Direction, 4> answers) {
  const auto index = static_cast<std::size_t>(dir);
  if (index < answers.size()) return answers[index];
  LogError("Something went wrong, investigate");
  return Stop;
}

}  // namespace

Direction GetEntranceDirection(Vec2i entrance, const GridShape& grid) {
  if (entrance.x == -1) return Right;
  if (entrance.x == grid.Width()) return Left;
  if (entrance.y == -1) return Up;
  return entrance.y == grid.Height() ? Down : Right;
}

Direction GetCwDirFrom(Direction dir) { return LookUp(dir, {Up, Down, Right, Left}); }
Direction GetCcwDirFrom(Direction dir) { return LookUp(dir, {Down, Up, Left, Right}); }
Direction GetOppositeDirection(Direction dir) { return LookUp(dir, {Right, Left, Down, Up}); }

bool AreOpposites(Direction newDir, Direction currentDir) {
  // Two Stops count as opposites, with an error logged.
  return GetOppositeDirection(newDir) == currentDir;
}

Vec2i StepOf(Direction dir) {
  // The comparisons count as 0 or 1, so Left gives (0 - 1, 0 - 0), which is (-1, 0).
  return {(dir == Right) - (dir == Left), (dir == Up) - (dir == Down)};
}

Direction Get2DVectorDirection(Vec2i vector) {
  if (vector.x < 0) return Left;
  if (vector.x > 0 || vector.y == 0) return Right;
  return vector.y < 0 ? Down : Up;
}

}  // namespace vlmr::ZeduzeDuraru::BWDirectionHelpers
