/*
 * Flips obstacles, and turns tile states into text and back. FlagsOf splits a set into single
 * bits, from which the longer names are built; ParseTileState goes the other way, and serves the
 * data files through ReadJson.
 */
#include "galleries/boogie_woogie/rules/tile_state.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

// The argument has to be the obstacle alone: a road with a tunnel matches no case, so callers mask
// the state first.
TileState FlipState(TileState obstacle) {
  switch (obstacle) {
    case BounceBlock: return Tunnel;
    case Tunnel: return BounceBlock;
    case ClockWiseBlock: return CounterClockWiseBlock;
    case CounterClockWiseBlock: return ClockWiseBlock;
    case Victory: return Victory;
    default:
      LogError("[FlipState] Trying to flip state {}? Investigate.", StateName(obstacle));
      return None;
  }
}

std::vector<TileState> FlagsOf(TileState state) {
  std::vector<TileState> flags;
  // Shifting the highest bit out of the unsigned value gives 0, which ends the loop after 32
  // rounds.
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
    if (IsState(state, bit)) flags.push_back(static_cast<TileState>(bit));
  }
  return flags;
}

std::string StateName(TileState state) {
  // A declared combination keeps its own name, as ObstacleTileMask does; Road with Tunnel has
  // none, and becomes "Road, Tunnel".
  std::string name(EnumName(state));
  if (!name.empty()) return name;
  for (const TileState flag : FlagsOf(state)) {
    name.append(name.empty() ? "" : ", ").append(EnumName(flag));
  }
  return name;
}

std::string PrintTileStateArray(TileState tilestates) {
  std::string text = "(";
  for (const TileState flag : FlagsOf(tilestates)) text.append(EnumName(flag)).append(",");
  return text + ")";
}

std::string_view TileStateToShortString(TileState tileState) {
  static constexpr std::pair<TileState, std::string_view> kLabels[] = {
      {Backdrop, "Bg"},
      {Road, "R"},
      {BounceBlock, "B"},
      {ClockWiseBlock, "CW"},
      {CounterClockWiseBlock, "CCW"},
      {SeeThrough, "Y"},
      {Tunnel, "T"},
      {Victory, "V"},
      {BoogieTarget, "TA"},
      {BuildingRed, "BR"},
      {BuildingBlue, "BB"},
      {BuildingWhite, "BW"},
      {BuildingYellow, "BY"},
      {NonWalkable, "NW"},
      {FilledTarget, "FT"},
      {UsedCrossing, "UC"},
      {UnusedCrossing, "UnC"}};
  for (const auto& [flag, label] : kLabels) {
    if (flag == tileState) return label;
  }
  // Entrance has a name but no label, and gives an empty text. A combination such as Road with
  // Tunnel has no name, and throws.
  if (tileState == VictoryTarget || EnumName(tileState).empty()) {
    throw std::out_of_range("tileState");
  }
  return {};
}

TileState ParseTileState(std::string_view names) {
  const std::size_t bar = names.find('|');
  const std::string_view first = names.substr(0, bar);
  for (const TileState flag : EnumNamesOf(None).values) {
    if (EnumName(flag) != first) continue;
    // "Road|Tunnel" gives 0x4 | 0x80 = 0x84. Spaces are not trimmed, so "Road | Tunnel" is
    // refused.
    return bar == names.npos ? flag : flag | ParseTileState(names.substr(bar + 1));
  }
  Json(std::string(first)).Refuse("the name of a tile state");
}

void ReadJson(const Json& json, TileState& state, Reading&) {
  state = ParseTileState(FromJson<std::string>(json));
}

}  // namespace vlmr::ZeduzeDuraru
