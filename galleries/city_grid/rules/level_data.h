// The gallery's table of levels, with the poem and all that changes along the way.
#pragma once

#include <string>
#include <vector>

#include "galleries/city_grid/rules/grid_details.h"
#include "shell/save/mini_game_level_data.h"

namespace vlmr::DarIrovUved {

struct Distortion {
  float intensity = 0;
  float scale = 1;
};

// Each pair holds what goes with the interval's first level and with its last. A level index, here
// and below, is any whole number: one beyond the table's last, or below the first, names no level.
struct DistortionInterval {
  Vec2i DistortionStartEndIndex;
  // From -1, pinched, to 1, bulging: any number, since it is drawn as the nearer of the two.
  Vec2 DistortionStartEndValue;
  // A zoom: above 1 it zooms in, below 1 it shrinks the picture, which keeps all that it holds;
  // the screen draws 0.01 or less as 0.01. Any number up to the most of each level's camera, which
  // the table judges.
  Vec2 ScaleStartEndValue{1, 1};
  VLMR_FIELDS(DistortionStartEndIndex, DistortionStartEndValue, ScaleStartEndValue)
  void Validate() const;
};

struct NYCityLevelData : MiniGameLevelData {
  static constexpr auto kFile = "levels/city_grid.json";

  int Count() const { return static_cast<int>(levels.size()); }
  // The term of the level's line of the poem; empty without one.
  std::string TermOf(int levelIndex) const;
  bool LevelHasWords(int levelIndex) const { return !TermOf(levelIndex).empty(); }
  Color BackgroundColorOf(int levelIndex) const;
  // At night, or on black.
  bool IsDark(int levelIndex) const;
  Color TextColorOf(int levelIndex) const;
  // The last interval that holds the level decides.
  Distortion DistortionOf(int levelIndex) const;
  // In cells.
  float WallThicknessForNrOfRows(int rows) const;
  // The park's last level is only partly park.
  bool IsCentralParkLevel(int levelIndex) const;
  bool IsLastCentralParkLevel(int levelIndex) const;
  void Validate() const;

  std::vector<NYCGridDetails> levels;
  std::vector<std::string> WordsPerLevel;
  Color DefaultBackgroundColor = palette::kCanvas;
  int BlackBackgroundStartIndex = 0;
  Color BlackBackgroundColor = palette::kInk;
  int CentralParkLevelLevelIndexStart = 0;
  int CentralParkLevelLevelIndexEnd = 0;
  Color CentralParkBackgroundColor = palette::kCanvas;
  Color TextColorBlackBackground = palette::kCanvas;
  Color TextColorDefault = palette::kInk;
  std::vector<DistortionInterval> Distortions;
  // Two points of the straight line that gives the thickness, in cells, for a number of rows: any
  // numbers, as long as every level's thickness is less than half a cell either way. A dead-end
  // letter and the stopped block are drawn that far from their cell's centre, away from its wall.
  Vec2 WallThicknessMinMax;
  Vec2 RowsMinMax{9, 29};  // As shipped: two different numbers.
  VLMR_FIELDS(levels, WordsPerLevel, DefaultBackgroundColor, BlackBackgroundStartIndex,
              BlackBackgroundColor, CentralParkLevelLevelIndexStart, CentralParkLevelLevelIndexEnd,
              CentralParkBackgroundColor, TextColorBlackBackground, TextColorDefault, Distortions,
              WallThicknessMinMax, RowsMinMax)
};

// The poem is read out after every second line.
constexpr bool ShouldShowPoemAtEndOfLevel(int levelIndex) {
  return levelIndex > 2 && levelIndex % 2 == 1;
}

}  // namespace vlmr::DarIrovUved
