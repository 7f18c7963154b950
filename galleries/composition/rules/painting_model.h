// The data of one painting: a grid of points, the lines drawn through them, and the planes between
// the lines. Point (0, 0) is the lower left. A copy is independent of its original.
#pragma once

#include <array>
#include <set>
#include <string_view>

#include "core/grid/simple_grid.h"
#include "galleries/composition/rules/plane.h"

namespace vlmr {
class Random;
}

namespace vlmr::CompositionRedBlueYellow {

struct CompRGBPuzzleSetupData;

inline constexpr Vec2i kDown{0, -1}, kRight{1, 0}, kUp{0, 1}, kLeft{-1, 0};

enum class LinePuzzleTileState { Empty = 1, Filled = 2 };  // Usable as bits.

struct LinePuzzleTile {
  static std::string_view TileStateToShortString(LinePuzzleTileState state);
  static int ConnectionIndex(Vec2i direction);

  bool IsConnected(Vec2i direction) const { return connections[ConnectionIndex(direction)]; }
  void Clear() { *this = {}; }
  bool operator==(const LinePuzzleTile&) const = default;

  LinePuzzleTileState state = LinePuzzleTileState::Empty;
  std::array<bool, 4> connections{};  // Whether a line leaves downwards, right, upwards, left.
};

struct CompRGBLine {
  Vec2i start, end;
};

class CompRGBPaintingModel final : public SimpleGrid<LinePuzzleTile> {
 public:
  // A blank painting. Draws once for every inner row, then for every inner column.
  void Initialize(const CompRGBPuzzleSetupData& setupData, Random& random);
  void CreateFirstPlane();
  // Leaves the points as they are.
  void Clear();

  bool IsMirrored() const { return _isMirrored; }
  bool IsDiamond() const { return _isDiamond; }
  bool IsCounterComposition() const { return _isCounterComposition; }
  bool HideLines() const { return _hideLines; }
  // A counter-composition is a diamond that is hung on its side.
  bool HasDiamondShape() const { return _isDiamond || _isCounterComposition; }

  // Between the outer points.
  float WorldWidth() const override { return CellWidth() * static_cast<float>(Width() - 1); }
  float WorldHeight() const override { return CellHeight() * static_cast<float>(Height() - 1); }
  // A local position as measured from the painting's middle.
  Vec2 Centered(Vec2 localPos) const { return localPos - Vec2(WorldWidth(), WorldHeight()) * 0.5f; }

  // These go by the painting's shape.
  bool InsideGrid(int x, int y) const override;
  bool InsideGrid(int gridIndex) const override;
  bool InsideGrid(Vec2i point) const { return InsideGrid(point.x, point.y); }
  bool IsUpperEdge(Vec2i point) const;
  bool IsLeftEdge(Vec2i point) const;
  bool IsState(int x, int y, LinePuzzleTileState state, bool checkIfInsideGrid) const;

  // For each plane, the planes whose bounds touch its own, if only at a corner; in rising order.
  const std::vector<std::vector<int>>& Neighbours() const { return _neighbours; }
  // Call it whenever the list of planes has changed.
  void CacheNeighbours();
  void ChangeNeighbourColorsInternal(int index, int newColorIndex);
  std::set<int> GetUsedPlaneMaterialIndices() const;
  int PlaneCount() const { return static_cast<int>(planes.size()); }

  // The same lines, and the same colours plane by plane, in list order.
  bool operator==(const CompRGBPaintingModel& other) const;

  std::vector<CompRGBPlane> planes;  // Actions and hints address them by index.
  std::vector<CompRGBLine> lines;    // In drawing order.
  // Nothing is moved by these, but saved seeds depend on their being drawn.
  std::vector<float> horLineYOffsets, verLineXOffsets;

 private:
  bool _isMirrored = false;
  bool _isDiamond = false;
  bool _isCounterComposition = false;
  bool _hideLines = false;
  std::vector<std::vector<int>> _neighbours;
};

}  // namespace vlmr::CompositionRedBlueYellow
