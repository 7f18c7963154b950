#include "galleries/city_grid/view/visual_setup_data.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "galleries/city_grid/rules/game_progression_data.h"

namespace vlmr::DarIrovUved {
namespace {

DepthSpan DepthsSeenOn(const NYCityLevelData& table, const NYCGridDetails& level, DepthOf piece) {
  // A letter at a dead end, and the block stopped there, stand the wall's thickness off the middle.
  const float offWall = std::abs(table.WallThicknessForNrOfRows(level.Rows));
  switch (piece) {
    case DepthOf::ACell: return DepthsSeenOverTheirCells(level.CameraState, level.Rows);
    case DepthOf::ALetter: return DepthsSeenOverTheirCells(level.CameraState, level.Rows, offWall);
    case DepthOf::TheCounter: return DepthsSeenOnTheBlock(level.CameraState, offWall);
  }
  return {};
}

// What the depth should be, naming the level whose camera narrows the span on its side, or nothing.
std::string FailureOn(const NYCityLevelData& table, DepthOf piece, float depth) {
  const DepthSpan all = DepthsSeenOnEveryLevel(table, piece);
  if (all.Holds(depth)) return {};
  const bool before = !(depth >= all.nearest);
  for (int index = 0; index < table.Count(); ++index) {
    const NYCGridDetails& level = table.levels[index];
    const DepthSpan span = DepthsSeenOn(table, level, piece);
    if ((before ? span.nearest : span.farthest) != (before ? all.nearest : all.farthest)) continue;
    return fmt::format(
        "a depth from {:.4g} to {:.4g}, at which it is seen over its cell on every level; level {} "
        "(Rows {}, CameraState {} in {}) shows it off its cell",
        all.nearest, all.farthest, index + 1, level.Rows, EnumName(level.CameraState),
        NYCityLevelData::kFile);
  }
  return fmt::format("a depth from {:.4g} to {:.4g}", all.nearest, all.farthest);
}

}  // namespace

DepthSpan DepthsSeenOnEveryLevel(const NYCityLevelData& table, DepthOf piece) {
  DepthSpan all{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  for (const NYCGridDetails& level : table.levels) {
    const DepthSpan span = DepthsSeenOn(table, level, piece);
    all = {std::max(all.nearest, span.nearest), std::min(all.farthest, span.farthest)};
  }
  return all;
}

// Whether the slip is the depth or the level's rows or camera cannot be known; the depth asks.
void NYCVisualSetupData::Validate() const {
  const NYCityLevelData& table = LevelTable();
  const std::pair<float, DepthOf> depths[] = {{LetterZPos, DepthOf::ALetter},
                                              {WordZPos, DepthOf::ACell},
                                              {FigurativeTileZPos, DepthOf::ACell},
                                              {PickupCounterDigitZPos, DepthOf::TheCounter},
                                              {WallZ, DepthOf::ACell}};
  std::string_view names = kFieldNames;
  for (const auto& [depth, piece] : depths) {
    const std::string_view name = detail::TakeName(names);
    const std::string failure = FailureOn(table, piece, depth);
    Require(failure.empty(), name, failure);
  }
}

}  // namespace vlmr::DarIrovUved
