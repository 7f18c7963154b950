/*
 * Turns a level index, a game seed and a screen shape into one grid description, which the strip
 * keeps and overwrites at each call. Levels past the table grow from that kept state, so their
 * size depends on the level asked for before, and asking twice for the same one adds two rows each
 * time.
 */
#include "galleries/city_grid/rules/level_strip.h"

namespace vlmr::DarIrovUved {
namespace {

int MadeOdd(int count) { return count | 1; }

}  // namespace

const NYCGridDetails& LevelStrip::FillGridDetails(int levelIndex, int gameSeed, float aspect) {
  NYCGridDetails& details = _gridDetails;
  if (levelIndex < _table.Count()) {
    details = _table.levels.at(levelIndex);
  } else {
    details.Rows += 2;
  }
  details.Rows = MadeOdd(details.Rows);
  const int rows = details.Rows;
  details.Cols = IsFullScreenCamera(details.CameraState) ? CalculateCols(rows, aspect) : rows;
  details.CellWidth = details.CellHeight = _cellWorldSize;
  details.WorldWidth = _cellWorldSize * static_cast<float>(details.Cols);
  details.WorldHeight = _cellWorldSize * static_cast<float>(details.Rows);
  // Comes after Rows is settled, since for a level past the table the position is worked out from
  // the rows held in _gridDetails.
  details.Pos = CalculateGridPos(levelIndex, aspect);
  details.Seed =
      details.SeedOverwrite != -1 ? details.SeedOverwrite : WrappingAdd(gameSeed, levelIndex);
  return details;
}

Vec3 LevelStrip::CalculateGridPos(int levelIndex, float aspect) const {
  if (levelIndex == 0) return {};
  float x = 1;
  // Half of the first slot, all of those between and half of the last: widths of 9, 9 and 11 add
  // 4.5 + 9 + 5.5 for level 2.
  for (int slot = 0; slot <= levelIndex; ++slot) {
    const float share = slot == 0 || slot == levelIndex ? 0.5f : 1;
    x += share * static_cast<float>(GetColsForLevelIndex(slot, aspect));
  }
  return {x, 0, 0};
}

int LevelStrip::GetRowsForLevelIndex(int levelIndex) const {
  return levelIndex < _table.Count() ? _table.levels[levelIndex].Rows : _gridDetails.Rows;
}

int LevelStrip::GetColsForLevelIndex(int levelIndex, float aspect) const {
  return CalculateCols(GetRowsForLevelIndex(levelIndex), aspect);
}

int LevelStrip::CalculateCols(int rows, float aspect) const {
  // However thin the window, the entrance, the start and the exit each need a cell.
  constexpr int kFewestCols = 3;
  // 9 rows at an aspect of 1.5 take 13.5 cells, rounded up to 14 and made odd: 15.
  const float worldWidth = _cellWorldSize * static_cast<float>(rows) * aspect;
  return std::max(MadeOdd(CeilToInt(worldWidth / _cellWorldSize)), kFewestCols);
}

}  // namespace vlmr::DarIrovUved
