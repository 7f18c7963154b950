#include "galleries/composition/rules/level_data.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// The chapter title's painting, 11 by 11 points, is the finest that the room draws; a painting
// holds tens of planes at most, and the longest level today asks for 12 moves.
constexpr int kMostPoints = 11;
constexpr int kMostMoves = 30;

}  // namespace

void CompRGBPuzzleSetupData::Validate() const {
  Require(Cols >= 2 && Cols <= kMostPoints, "Cols", "from 2 to 11");
  Require(Rows >= 2 && Rows <= kMostPoints, "Rows", "from 2 to 11");
  Require(NrOfPreMoves >= 0 && NrOfPreMoves <= kMostMoves, "NrOfPreMoves", "from 0 to 30");
  Require(NrOfMoves >= 0 && NrOfMoves <= kMostMoves, "NrOfMoves", "from 0 to 30");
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
