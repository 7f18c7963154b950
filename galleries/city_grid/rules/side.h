// The four sides of a cell, in the one order that walls, floods, the maze and the block all use.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace vlmr::DarIrovUved {

enum class Side { Down, Right, Up, Left };
inline constexpr std::array kSides{Side::Down, Side::Right, Side::Up, Side::Left};

// These two throw std::out_of_range for a value that is no side.
Vec2i OffsetOf(Side side);
Side Opposite(Side side);

// Sideways wins over up and down; no offset at all counts as right.
Side SideTowards(Vec2i offset);

constexpr bool IsHorizontal(Side side) { return side == Side::Left || side == Side::Right; }

}  // namespace vlmr::DarIrovUved
