/*
 * Turns tile flags into labels and colours, and reads them from data files. Splitting, labelling
 * and parsing share one table of flags, so a flag without a row there is unknown to all three.
 * Colours go another way: the hidden bits are masked off and the rest must match a stored state
 * exactly.
 */
#include "galleries/city_grid/rules/tile_state.h"

#include <sstream>

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr std::string_view kNoLabel = "NOT IMPLEMENTED";

struct Flag {
  NYCTileState value;
  std::string_view name, label;
};

// The rows climb from the lowest bit, which gives FlagsOf its order. Combined masks such as
// Figurative have no row, so data files cannot name them.
constexpr Flag kFlags[] = {
    {NonWalkable, "NonWalkable", "NW"},
    {WalkableLane, "WalkableLane", "W"},
    {FigurativeLaneRed, "FigurativeLaneRed", "FR"},
    {FigurativeLaneBlue, "FigurativeLaneBlue", "FB"},
    {Goal, "Goal", "G"},
    {PlayerVisited, "PlayerVisited", "PV"},
    {Bridge, "Bridge", "Br"},
    {FigurativeLaneBlack, "FigurativeLaneBlack", "FBl"},
    {Car, "Car", "CAR"},
    {Crossing, "Crossing", "C"},
    {MoveHorizontal, "MoveHorizontal", "MH"},
    {MoveVertical, "MoveVertical", "MV"},
    {CentralPark, "CentralPark", "CP"},
    {FigurativeLaneBlackOvergrown, "FigurativeLaneBlackOvergrown", "FBlO"},
    {Water, "Water", kNoLabel},
    {Darkness, "Darkness", "D"},
    {NonWalkableLane, "NonWalkableLane", "NWL"},
    {InternalFloodClosed, "InternalFloodClosed", kNoLabel},
    {InternalFloodOpen, "InternalFloodOpen", kNoLabel},
    {End, "End", "INVALID"},
};

struct ColorEntry {
  vlmr::Color Color;
  std::vector<NYCTileState> States;
  VLMR_FIELDS(Color, States)
};

}  // namespace

std::vector<NYCTileState> FlagsOf(NYCTileState state) {
  std::vector<NYCTileState> flags;
  for (const Flag& flag : kFlags) {
    if (HasAny(state, flag.value)) flags.push_back(flag.value);
  }
  return flags;
}

// Takes a single flag: WalkableLane gives "W", but WalkableLane with Bridge matches no row and
// gives kNoLabel. Split a combined state with FlagsOf first.
std::string_view TileStateToShortString(NYCTileState state) {
  const Flag* flag = std::ranges::find(kFlags, state, &Flag::value);
  return flag == std::end(kFlags) ? kNoLabel : flag->label;
}

void ReadJson(const Json& json, NYCTileState& state, Reading&) {
  std::istringstream names(FromJson<std::string>(json));
  state = None;
  for (std::string name; names >> name;) {
    const Flag* flag = std::ranges::find(kFlags, name, &Flag::name);
    if (flag == std::end(kFlags)) json.Refuse("the names of tile flags, between blanks");
    state = state | flag->value;
  }
}

// A street with a car on it, 0x102, loses the masked bit 0x100 and is looked up as 0x2, the plain
// street.
Color NYCTileStateToColorMap::ColorOf(NYCTileState state) const {
  const auto found = _colors.find(Without(state, NonColoredMask));
  return found == _colors.end() ? kMissing : found->second;
}

// States are stored as written, so one listed with a masked flag such as Car is never matched. For
// a state listed twice, the later colour stays.
void ReadJson(const Json& json, NYCTileStateToColorMap& map, Reading& reading) {
  map = {};
  for (const ColorEntry& entry : FromJson<std::vector<ColorEntry>>(json, reading)) {
    for (const NYCTileState state : entry.States) map.Set(state, entry.Color);
  }
}

}  // namespace vlmr::DarIrovUved
