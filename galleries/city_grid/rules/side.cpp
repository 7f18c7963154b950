/*
 * Both tables are indexed by the value of Side, so they must follow its order of Down, Right, Up,
 * Left; y grows upwards.
 */
#include "galleries/city_grid/rules/side.h"

namespace vlmr::DarIrovUved {

Vec2i OffsetOf(Side side) {
  constexpr std::array<Vec2i, 4> kOffsets{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  return kOffsets.at(static_cast<std::size_t>(side));
}

Side Opposite(Side side) {
  constexpr std::array kOpposites{Side::Up, Side::Left, Side::Down, Side::Right};
  return kOpposites.at(static_cast<std::size_t>(side));
}

Side SideTowards(Vec2i offset) {
  if (offset.x != 0) return offset.x > 0 ? Side::Right : Side::Left;
  if (offset.y != 0) return offset.y > 0 ? Side::Up : Side::Down;
  return Side::Right;
}

}  // namespace vlmr::DarIrovUved
