// What a cell of the city is, as a set of flags, and the colour that each set is painted in.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr::DarIrovUved {

enum class NYCTileState : std::uint32_t {
  None = 0,
  NonWalkable = 0x1,
  WalkableLane = 0x2,  // A street.
  FigurativeLaneRed = 0x4,
  FigurativeLaneBlue = 0x8,
  Goal = 0x10,
  PlayerVisited = 0x20,  // The block's trail.
  Bridge = 0x40,         // The figurative lane lies on top of the street.
  FigurativeLaneBlack = 0x80,
  Car = 0x100,
  Crossing = 0x200,  // Two figurative lanes of one colour meet.
  MoveHorizontal = 0x400,
  MoveVertical = 0x800,
  CentralPark = 0x1000,
  FigurativeLaneBlackOvergrown = 0x2000,
  Water = 0x4000,
  Darkness = 0x8000,
  NonWalkableLane = 0x10000,  // Where a street runs off the grid.
  InternalFloodClosed = 0x100000,
  InternalFloodOpen = 0x200000,
  End = 0x80000000,

  NonColoredMask = 0x300F00,
  Figurative = 0x208C,
  Background = 0x9001,
};

constexpr NYCTileState operator|(NYCTileState a, NYCTileState b) {
  return NYCTileState{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}
constexpr NYCTileState Without(NYCTileState state, NYCTileState bits) {
  return NYCTileState{static_cast<std::uint32_t>(state) & ~static_cast<std::uint32_t>(bits)};
}
constexpr bool HasAny(NYCTileState state, NYCTileState bits) {
  return Without(state, bits) != state;
}

// The single flags of a state, lowest first.
std::vector<NYCTileState> FlagsOf(NYCTileState state);
// The debug overlay's label for one flag.
std::string_view TileStateToShortString(NYCTileState state);
// Data files write a state as the names of its flags: "WalkableLane Bridge".
void ReadJson(const Json& json, NYCTileState& state, Reading&);

class NYCTileStateToColorMap {
 public:
  static constexpr Color kMissing{1, 0, 1, 1};

  void Set(NYCTileState state, Color color) { _colors[state] = color; }
  // The entry for exactly this state, less the flags that never show.
  Color ColorOf(NYCTileState state) const;

 private:
  std::map<NYCTileState, Color> _colors;
};

// A list of {"Color": ..., "States": [...]}.
void ReadJson(const Json& json, NYCTileStateToColorMap& map, Reading&);

}  // namespace vlmr::DarIrovUved
