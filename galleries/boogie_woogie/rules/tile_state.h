// What a cell of the painting can be. A state is a set of these flags, with at most one obstacle
// and at most one colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/enum_extensions.h"

namespace vlmr::ZeduzeDuraru {

enum class TileState : std::uint32_t {
  None = 0,
  Backdrop = 0x1,
  Entrance = 0x2,  // Never stored: it stands for the cells just outside the grid.
  Road = 0x4,
  BounceBlock = 0x8,
  ClockWiseBlock = 0x10,
  CounterClockWiseBlock = 0x20,
  SeeThrough = 0x40,  // The colour of a gap in a tail.
  Tunnel = 0x80,
  Victory = 0x100,  // A cube that passes flips every crossing.
  BoogieTarget = 0x200,
  BuildingRed = 0x400,
  BuildingBlue = 0x800,
  BuildingWhite = 0x1000,
  BuildingYellow = 0x2000,
  INTERNAL_FLOOD_CLOSED = 0x4000,
  INTERNAL_FLOOD_OPEN = 0x8000,
  NonWalkable = 0x10000,
  FilledTarget = 0x20000,
  UsedCrossing = 0x40000,    // Carries a crossing or a victory.
  UnusedCrossing = 0x80000,  // Two lanes meet here, and nothing happens.
  VictoryTarget = 0x100000,  // Never stored: the colour of targets on levels with victories.
  ColoredTileMask = 0x23C45,
  ObstacleTileMask = 0x1B8,
  End = 0x80000000,
};
VLMR_ENUM_NAMES(TileState, None, Backdrop, Entrance, Road, BounceBlock, ClockWiseBlock,
                CounterClockWiseBlock, SeeThrough, Tunnel, Victory, BoogieTarget, BuildingRed,
                BuildingBlue, BuildingWhite, BuildingYellow, INTERNAL_FLOOD_CLOSED,
                INTERNAL_FLOOD_OPEN, NonWalkable, FilledTarget, UsedCrossing, UnusedCrossing,
                VictoryTarget, ColoredTileMask, ObstacleTileMask, End)

using FlagStateHelpers::IsNotState;
using FlagStateHelpers::IsState;
using FlagStateHelpers::UnsetState;

constexpr TileState operator|(TileState a, TileState b) {
  return static_cast<TileState>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr TileState operator&(TileState a, TileState b) {
  return static_cast<TileState>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

inline constexpr TileState kTurns = TileState::ClockWiseBlock | TileState::CounterClockWiseBlock;
// Every obstacle but the victory.
inline constexpr TileState kCrossings = kTurns | TileState::BounceBlock | TileState::Tunnel;
inline constexpr TileState kBuildings = TileState::BuildingRed | TileState::BuildingBlue |
                                        TileState::BuildingWhite | TileState::BuildingYellow;

constexpr bool IsTargetKind(TileState kind) {
  return kind == TileState::BoogieTarget || kind == TileState::VictoryTarget;
}

// Adds the flags. A new obstacle replaces the old one, and a new colour the old colour.
constexpr void SetState(TileState& state, TileState flags) {
  for (const TileState group : {TileState::ObstacleTileMask, TileState::ColoredTileMask}) {
    if (IsState(flags, group)) UnsetState(state, group);
  }
  state = state | flags;
}

// What a victory makes of an obstacle. Anything else logs an error and gives None.
TileState FlipState(TileState obstacle);

// The single flags of a state, lowest first.
std::vector<TileState> FlagsOf(TileState state);
// The name of a declared value; the names of its flags otherwise.
std::string StateName(TileState state);
// As in "(Road,Tunnel,)".
std::string PrintTileStateArray(TileState tilestates);
// Empty for a flag that has only its name. Throws for what is no flag of a cell.
std::string_view TileStateToShortString(TileState tileState);

// In data files a state is a name, or several joined by "|".
TileState ParseTileState(std::string_view names);
void ReadJson(const Json& json, TileState& state, Reading&);

}  // namespace vlmr::ZeduzeDuraru
