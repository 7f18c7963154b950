// The entries by which a level changes how it is built, coloured, played and left. In the level
// table each is an object with its type's name as the only key:
//
//   "CustomData": [{"OverwriteColorPaletteAction": {"ColorPalette": "Night"}}]
#pragma once

#include <variant>

#include "engine/storage/within.h"
#include "galleries/boogie_woogie/rules/tile_state.h"

namespace vlmr::ZeduzeDuraru {

struct OverwriteColorPaletteAction {
  std::string ColorPalette;  // A name among the gallery's palettes.
  VLMR_FIELDS(ColorPalette)
};

// Plays after every filled target.
struct PlaySequenceOnTargetFill {
  std::string SequenceTemplate;  // A name among the scene's sequences.
  VLMR_FIELDS(SequenceTemplate)
};

// Takes the place of a filled target's sound and animation.
struct MoveCrossingToEntranceOnTargetFilledCommand {
  int EntranceToMoveTo = 0;
  bool GoOutsideScreen = false;
  std::vector<TileState> CrossingTypesToMove;  // Only bounces and targets can move.
  bool MovePlayer = false;
  // Any number plays: the pieces leave at once at no time or less, and the next cube goes when
  // they have left.
  float SecondsPerTile = 0.05f;
  VLMR_FIELDS(EntranceToMoveTo, GoOutsideScreen, CrossingTypesToMove, MovePlayer, SecondsPerTile)
};
// Reads the record, and leaves out each kind to move that names no single state, which play
// cannot move.
void ReadJson(const Json& json, MoveCrossingToEntranceOnTargetFilledCommand& move,
              Reading& reading);

// The solved painting stays on the wall, and the next one is painted over it.
struct SkipTweenOutAndInEndOfLevel {};

// The stages of the build-up that are there at once.
struct SkipLevelGenerationCommand {
  bool SkipLanes = true;
  bool SkipEntrances = true;
  bool SkipSquares = true;
  // These kinds appear in place while the rest travels in. With None, nothing travels.
  TileState SkipCrossings = TileState::None;
  VLMR_FIELDS(SkipLanes, SkipEntrances, SkipSquares, SkipCrossings)
};

using CustomDataEntry = std::variant<OverwriteColorPaletteAction, PlaySequenceOnTargetFill,
                                     MoveCrossingToEntranceOnTargetFilledCommand,
                                     SkipTweenOutAndInEndOfLevel, SkipLevelGenerationCommand>;
void ReadJson(const Json& json, CustomDataEntry& entry, Reading& reading);

}  // namespace vlmr::ZeduzeDuraru
