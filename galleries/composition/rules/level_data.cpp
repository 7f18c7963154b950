#include "galleries/composition/rules/level_data.h"

#include <fmt/core.h>

#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// Of a cell, what the two lines beside a plane of one cell leave of it to be seen and tapped: as
// much as the thickest lines leave on the finest painting of the first chapters.
constexpr float kShownOfACell = 0.1f;

// A line's width in the painting's own units, as the view draws it.
float LineWidth(bool isCounterComposition) {
  const float thickness = CompRGBVisualSetupData::Instance().LineThicknessWorldSpace;
  return isCounterComposition ? thickness * 1.4142135f : thickness;
}

// Lines stand on the points, each half over the cells beside it: a cell narrower than a line, with
// a little to show, is hidden under the lines at its sides, and its plane can be neither seen nor
// tapped. Whether the slip is the row's size or the lines' thickness cannot be known; the row asks.
void RequireCellsWiderThanLines(float side, int points, std::string_view field, float lineWidth) {
  const float least = lineWidth / (1 - kShownOfACell) * static_cast<float>(points - 1);
  Require(side >= least, field,
          fmt::format("at least {} for {} points, so that a cell shows beside lines of {} "
                      "(LineThicknessWorldSpace in {})",
                      least, points, lineWidth, CompRGBVisualSetupData::kFile));
}

}  // namespace

void CompRGBPuzzleSetupData::Validate() const {
  Require(Cols != kNoSize, "Cols", decltype(Cols)::Expected());
  Require(Rows != kNoSize, "Rows", decltype(Rows)::Expected());
  const float lineWidth = LineWidth(IsCounterComposition);
  RequireCellsWiderThanLines(WorldWidth, Cols, "WorldWidth", lineWidth);
  RequireCellsWiderThanLines(WorldHeight, Rows, "WorldHeight", lineWidth);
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
