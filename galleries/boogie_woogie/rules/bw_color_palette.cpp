/*
 * Reads, checks and looks up the colours of tile states. A name that does not parse is reported
 * and left out without losing the other entries, and Validate demands a colour for each flag in
 * its masks.
 */
#include "galleries/boogie_woogie/rules/bw_color_palette.h"

namespace vlmr::ZeduzeDuraru {

void ReadJson(const Json& json, TileColorMap& colors, Reading& reading) {
  colors.clear();
  for (const auto& [name, color] : FromJson<std::map<std::string, Color>>(json, reading)) {
    try {
      colors[ParseTileState(name)] = color;
    } catch (const JsonError& error) {
      reading.LeaveOut(error, name);
    }
  }
}

void BWColorPalette::Validate() const {
  using enum TileState;
  for (const TileState state :
       FlagsOf(ColoredTileMask | ObstacleTileMask | BoogieTarget | VictoryTarget)) {
    Require(TileColors.contains(state), "TileColors", "a colour for " + StateName(state));
  }
}

Color BWColorPalette::ColorOf(TileState state) const {
  // An exact match: two flags together do not find the entry of either one.
  const auto found = TileColors.find(state);
  return found == TileColors.end() ? Color{1, 0, 1, 1} : found->second;
}

}  // namespace vlmr::ZeduzeDuraru
