#include "galleries/composition/rules/level_data.h"

namespace vlmr::CompositionRedBlueYellow {

void CompRGBPuzzleSetupData::Validate() const {
  Require(Cols != kNoSize, "Cols", decltype(Cols)::Expected());
  Require(Rows != kNoSize, "Rows", decltype(Rows)::Expected());
  if (!IsDiamond && !IsCounterComposition) return;
  // Otherwise the slanted edges miss the grid's points.
  Require(Cols % 2 == 1, "Cols", "an odd number for a diamond");
  Require(Rows == Cols, "Rows", "as many as Cols for a diamond");
}

void CompRGBPuzzleSetupData::CopyFrom(const CompRGBPuzzleSetupData& row) {
  CompRGBPuzzleSetupData copy = row;
  copy.PreLevelCommands = std::move(PreLevelCommands);
  copy.PostLevelCommands = std::move(PostLevelCommands);
  copy.CanKillWhite = CanKillWhite;
  *this = std::move(copy);
}

}  // namespace vlmr::CompositionRedBlueYellow
