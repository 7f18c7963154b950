// Flood fills over a level, and what they find: the streets that can be reached, and the blocks
// between them.
#pragma once

#include <vector>

#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

// In cells, from its lower-left one.
struct CellRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const CellRect&) const = default;
};

// Depth first, in the order of the sides. It leaves its marks on the tiles, so that the next flood
// passes over them, until ClearFloodStates.
bool Flood(NYCLevelGrid& grid, AiFlood& flood, bool checkWalls);
void ClearFloodStates(NYCLevelGrid& grid);

class FloodFromCell : public AiFlood {
 public:
  void Set(Vec2i startPos) { _startPos = startPos; }
  void Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) override;

 protected:
  Vec2i _startPos;
};

class FindWalkableTiles final : public FloodFromCell {
 public:
  const std::vector<Vec2i>& GetWalkableTiles() const { return _walkableTiles; }

  void Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) override;
  FloodState CheckTile(AiFloodTile tile, const IAIGrid& grid) override;
  bool Finalize(const IAIGrid&) override { return true; }

 private:
  std::vector<Vec2i> _walkableTiles;
};

// Measures how far a block reaches to the right of its start and above it.
class FindNonWalkableRects : public FloodFromCell {
 public:
  CellRect GetRect() const { return {_startPos.x, _startPos.y, _reach.x, _reach.y}; }

  void Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) override;
  FloodState CheckTile(AiFloodTile tile, const IAIGrid& grid) override;
  bool Finalize(const IAIGrid&) override { return _reach.x > 0 && _reach.y > 0; }

 private:
  Vec2i _reach;
};

// Succeeds only for a block that touches the last column.
class FindNonWalkableRectsRightSide final : public FindNonWalkableRects {
 public:
  bool Finalize(const IAIGrid& grid) override;
};

// Runs through dead ends, and stops at streets that lead on.
class FindTileWithLessThanTwoWalls final : public FloodFromCell {
 public:
  // The grid index of the last such street, or -1.
  int GetLastTile() const { return _lastTile; }

  FloodState CheckTile(AiFloodTile tile, const IAIGrid& grid) override;
  bool Finalize(const IAIGrid&) override { return _lastTile >= 0; }

 private:
  int _lastTile = -1;
};

// Fills the grid's walkableTiles.
void FloodToFindAllWalkableTiles(NYCLevelGrid& grid);
const NYCTile* FindNextCrossing(NYCLevelGrid& grid, Vec2i startPos);

// Which blocks the words of the poem may stand in.
enum class WordColumn { Widest, RightSide };
// From left to right, and upwards within a column.
std::vector<CellRect> CaculateRectsBetweenLanes(NYCLevelGrid& grid, WordColumn column);
void SortRectsTopDown(std::vector<CellRect>& rects);

// Where a rectangle touches the border. Right wins over left, and top over bottom.
// clang-format off
enum class RectAlignment {
  TopRight, Top, TopLeft,
  MiddleRight, Middle, MiddleLeft,
  BottomRight, Bottom, BottomLeft,
};
// clang-format on
RectAlignment GetAlignmentRect(const NYCLevelGrid& grid, const CellRect& area);
int GetRectCountOnRightSide(const NYCLevelGrid& grid, const std::vector<CellRect>& rects);

}  // namespace vlmr::DarIrovUved
