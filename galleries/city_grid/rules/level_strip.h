// Works out each level's size, seed and place. The levels lie side by side along y = 0, each in a
// slot as wide as the screen, so that one's exit faces the next one's entrance.
#pragma once

#include "galleries/city_grid/rules/level_data.h"

namespace vlmr::DarIrovUved {

class LevelStrip {
 public:
  // The table must outlive the strip.
  explicit LevelStrip(const NYCityLevelData& table, float cellWorldSize = 1)
      : _table(table), _cellWorldSize(cellWorldSize) {}

  // Good until the next call. A level past the table is the last one asked for, two rows taller.
  const NYCGridDetails& FillGridDetails(int levelIndex, int gameSeed, float aspect);
  void Debug_SetCols(float cols) { _gridDetails.Cols = TruncateToInt(cols); }

 private:
  Vec3 CalculateGridPos(int levelIndex, float aspect) const;
  int GetRowsForLevelIndex(int levelIndex) const;
  int GetColsForLevelIndex(int levelIndex, float aspect) const;
  int CalculateCols(int rows, float aspect) const;

  const NYCityLevelData& _table;
  float _cellWorldSize;
  NYCGridDetails _gridDetails;
};

}  // namespace vlmr::DarIrovUved
