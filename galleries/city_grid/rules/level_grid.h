// The model of one level: an odd-sized grid of tiles, its streets, lanes and ends. Column 0 is at
// the left and row 0 at the bottom. The maze is a tree, so there is one way to everywhere.
#pragma once

#include <vector>

#include "core/grid/ai_grid_data.h"
#include "engine/base/handle.h"
#include "engine/scene/task.h"
#include "galleries/city_grid/rules/grid_details.h"
#include "galleries/city_grid/rules/spatial_a_star.h"
#include "galleries/city_grid/rules/tile.h"

namespace vlmr::DarIrovUved {

// What the model and the block need of the picture.
class IGridView {
 public:
  virtual ~IGridView() = default;
  virtual void RedrawCell(Vec2i cell, bool animated) = 0;
  // The walls too.
  virtual void RedrawCompletely() = 0;
  virtual float GetWallThickness() const = 0;
};

using TilePath = std::vector<const NYCTile*>;

// The figurative lanes of one direction, each colour in the order in which it was chosen.
struct FigurativeLanes {
  // Any other state than a red, blue or black lane throws std::out_of_range.
  const std::vector<int>& Of(NYCTileState laneType) const;

  std::vector<int> red, blue, black;
};

// A lane that was left for a builder to finish.
struct UnfinishedLane {
  Vec2i start;
  LaneBuildingScenario scenario;
};

class NYCLevelGrid final : public AiGridData<NYCTile>, public IAIGrid {
 public:
  // All of it is walled in and not walkable.
  explicit NYCLevelGrid(const NYCGridDetails& details);
  NYCLevelGrid(const NYCLevelGrid&) = delete;
  NYCLevelGrid& operator=(const NYCLevelGrid&) = delete;

  const NYCGridDetails& GridDetails() const { return _gridDetails; }
  int Cols() const { return Width(); }
  int Rows() const { return Height(); }
  Vec2 CellSize() const { return {_gridDetails.CellWidth, _gridDetails.CellHeight}; }
  Vec2 WorldSize() const { return {_gridDetails.WorldWidth, _gridDetails.WorldHeight}; }
  Vec3 Pos() const { return _gridDetails.Pos; }

  int GetState(int x, int y) const override { return static_cast<int>((*this)(x, y).state); }
  const NYCTile* GetTile(int x, int y) const override { return &(*this)(x, y); }
  int GetWidth() const override { return Cols(); }
  int GetHeight() const override { return Rows(); }

  // On every tile. Clearing redraws the level.
  void SetState(NYCTileState bits);
  void ClearState(NYCTileState bits);
  void ClearColor();
  void RedrawCell(Vec2i cell, bool animated) const;
  void RedrawCompletely() const;

  // Places. The centres of cells are also given for cells outside the grid.
  Vec2i CellOf(const NYCTile& tile) const { return GetCell(tile.gridIndex); }
  Vec2 GetLocalPos(Vec2i cell) const;
  Vec2 GetWorldPos(Vec2i cell) const { return Vec2(Pos()) + GetLocalPos(cell); }
  bool OnEdgeOfGrid(Vec2i cell) const;
  bool OnTopBottomEdgeOfGrid(Vec2i cell, int edgeThickness) const;
  bool OnLeftRightEdgeOfGrid(Vec2i cell, int edgeThickness) const;
  // Between the outermost streets, or on them.
  bool InsideMainRect(Vec2i cell) const;
  const NYCTile* GetNeighbour(Vec2i cell, Side side) const;

  // Cells that are not neighbours have no wall between them. One that only one of them has does
  // not count.
  void RemoveWalls(Vec2i a, Vec2i b) { SetWalls(a, b, false); }
  void AddWalls(Vec2i a, Vec2i b) { SetWalls(a, b, true); }
  bool IsWallBetween(Vec2i a, Vec2i b) const;
  // Closes a dead end's one opening, and answers whether it was one.
  bool ConvertTileFrom3To4Walls(Vec2i cell);

  // Both lie on the middle row. Before they are chosen, asking logs an error and gives -1.
  void ChooseEntranceAndExit();
  Vec2i GetEntranceExitPair() const;
  int GetEntrance() const { return GetEntranceExitPair().x; }
  int GetExit() const { return GetEntranceExitPair().y; }
  Vec2i GetEntranceCoord() const { return GetCell(GetEntrance()); }
  Vec2i GetExitCoord() const { return GetCell(GetExit()); }

  // With both ends; empty when there is no way.
  TilePath FindPath(Vec2i start, Vec2i end) const { return _pathFinder.Search(start, end); }
  TilePath GetSolutionPath() const { return FindPath(GetEntranceCoord(), GetExitCoord()); }

  void SetupCrossings();
  const std::vector<Vec2i>& Crossings() const { return _crossings; }

  // The enter lane is the solution's first three cells. The exit lane is the corridor between the
  // last vertical street and the exit, nearest the exit first.
  void CacheEnterAndExitLane();
  const std::vector<Vec2i>& EnterLane() const { return _enterLane; }
  const std::vector<Vec2i>& ExitLane() const { return _exitLane; }
  void LockExitLane();
  bool IsExitLocked() const { return _exitLocked; }
  // Opens it tile by tile. The grid has to outlive the task.
  Task<> UnlockExitLaneRoutine(float secondsPerTile);

  Handle<IGridView> view;

  // Filled by the generator.
  FigurativeLanes figurativeColumns, figurativeRows;
  std::vector<UnfinishedLane> unfinishedLanes;
  std::vector<int> horizontalWalkableLanes, verticalWalkableLanes;  // Ascending.
  std::vector<Vec2i> deadEnds;
  TilePath walkableTiles;  // What can be reached from the entrance, in flood order.

 private:
  void SetWalls(Vec2i a, Vec2i b, bool closed);

  NYCGridDetails _gridDetails;
  std::optional<Vec2i> _entranceExitPair;
  std::vector<Vec2i> _crossings;
  std::vector<Vec2i> _enterLane, _exitLane;
  bool _exitLocked = false;
  mutable ManhattanAStarSolver<NYCTile> _pathFinder{*this};
};

}  // namespace vlmr::DarIrovUved
