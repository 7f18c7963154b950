#include "galleries/composition/rules/level_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// What the two lines beside a plane of one cell must leave of it, in the painting's own units, for
// it to show a line of its own colour at least a pixel wide in the smallest window, 480 by 360,
// where a unit is 32.877 pixels. A plain plane's edges fall on the pixels as they may: below a
// pixel it shows one only where a pixel's middle happens to lie between the lines, and a pixel,
// 0.030417, holds one wherever it falls (0.031 before, which refused cells that show). Between the
// slanted lines of a counter-composition it shows one from 0.056: of 4,800 rows generated at
// random in the two windows of the least scale, 480 across and 360 or 361 high, some hid a plane
// at 0.055 and none at 0.0555, and none of 20,000 more hides one at 0.056.
constexpr float kLeastShown = 0.030417f, kLeastShownSlanted = 0.056f;
// The same on the first levels' smaller canvas of 4, whose cells lie where they lie whatever the
// row, for each number of points that a counter-composition takes. Measured over the targets of
// 200 seeds and the paintings that solve them, in the windows of the least scale, 480 across and
// from 360 high, where a painting falls on the pixels in one of two ways (an odd height puts it
// half a pixel lower): every plane shows under lines up to 0.3452 for 11 points, whose cells are
// 0.4 across, 0.4459 for 9, 0.6124 for 7 and 0.945 for 5, and some hide one from 0.3453, 0.4460,
// 0.6126 and 0.9451. Those of 5 ask the most, just under 0.055.
constexpr float kLeastShownSlantedOnTheSmallerCanvas = 0.055f;
// Of a cell, what rows were first held to where no cell lies between two lines.
constexpr float kShownOfACell = 0.1f;
// From this many points on, a cell may lie between two lines; with fewer, each cell meets the
// frame, and no plane lies between lines to be hidden by them.
constexpr int kLeastPointsWithACellBetweenLines = 4;

// The lines of a row. A counter-composition draws its lines 1.41 times as wide as they are thick,
// as it draws its cells, so that in either form a cell shows what its thickness leaves of it; the
// first rule judged a cell against the width.
struct Lines {
  float thickness;
  float width;
  float leastShown;  // Of a cell beside them, in the painting's own units.

  // The least cell that shows its plane between two lines. Where no cell lies between lines, one
  // that leaves as much as rows were first held to, if that asks less.
  float LeastCell(int points) const {
    const float shown = thickness + leastShown;
    if (points >= kLeastPointsWithACellBetweenLines) return shown;
    return std::min(width / (1 - kShownOfACell), shown);
  }
};

Lines LinesOf(bool isCounterComposition, float leastShownSlanted = kLeastShownSlanted) {
  const float thickness = CompRGBVisualSetupData::Instance().LineThicknessWorldSpace;
  if (!isCounterComposition) return {thickness, thickness, kLeastShown};
  return {thickness, thickness * 1.4142135f, leastShownSlanted};
}

float LeastSide(int points, Lines lines) {
  return lines.LeastCell(points) * static_cast<float>(points - 1);
}

std::string ShownBeside(int points, Lines lines) {
  return fmt::format(
      "for {} points, so that a cell shows beside lines of {} "
      "(LineThicknessWorldSpace in {})",
      points, lines.width, CompRGBVisualSetupData::kFile);
}

// Lines stand on the points, each half over the cells beside it: a cell narrower than a line, with
// a little to show, is hidden under the lines at its sides, and its plane can be neither seen nor
// tapped. Whether the slip is the row's size or the lines' thickness cannot be known; the row asks.
void RequireCellsWiderThanLines(float side, int points, std::string_view field, Lines lines) {
  const float least = LeastSide(points, lines);
  Require(side >= least, field, fmt::format("at least {} {}", least, ShownBeside(points, lines)));
}

}  // namespace

void CompRGBPuzzleSetupData::Validate() const {
  Require(Cols != kNoSize, "Cols", decltype(Cols)::Expected());
  Require(Rows != kNoSize, "Rows", decltype(Rows)::Expected());
  const Lines lines = LinesOf(IsCounterComposition);
  RequireCellsWiderThanLines(WorldWidth, Cols, "WorldWidth", lines);
  RequireCellsWiderThanLines(WorldHeight, Rows, "WorldHeight", lines);
  // The smaller canvas of the first levels is judged too. Lines within their range leave a plain
  // painting's cells on it enough; a counter-composition asks more, and is drawn plain otherwise.
  if (drawnOnTheSmallerCanvas && IsCounterComposition) {
    const int points = std::max<int>(Cols, Rows);
    const Lines there = LinesOf(true, kLeastShownSlantedOnTheSmallerCanvas);
    Require(kSmallPaintingSide >= LeastSide(points, there), "IsCounterComposition",
            fmt::format("false on the first levels' canvas of {} {}", kSmallPaintingSide,
                        ShownBeside(points, there)));
  }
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
