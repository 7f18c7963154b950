// The colours of a level.
#pragma once

#include <map>

#include "galleries/boogie_woogie/rules/tile_state.h"

namespace vlmr::ZeduzeDuraru {

// The key is a whole state, not a flag.
struct TileColorMap : std::map<TileState, Color> {};
void ReadJson(const Json& json, TileColorMap& colors, Reading& reading);

struct BWColorPalette {
  TileColorMap TileColors;
  Color PlayerColor = palette::kInk;  // Of cubes, entrances and direction overlays.
  Color TextColor = palette::kInk;    // Of what is written on the painting.
  VLMR_FIELDS(TileColors, PlayerColor, TextColor)
  // Every state that the board, a crossing or a cube can show must have a colour.
  void Validate() const;

  // Magenta for a state without an entry.
  Color ColorOf(TileState state) const;
};

}  // namespace vlmr::ZeduzeDuraru
