// One painting: its lanes, crossings and solution, and its grid three times over. The static grid
// is the settled board, the runtime grid the board while a cube runs, and the simulation grid
// scratch. The step rule works on whichever of them is active.
//
// Cell (0, 0) is the lower left. An entrance is a cell just outside the grid.
#pragma once

#include "galleries/boogie_woogie/rules/bw_details.h"
#include "galleries/boogie_woogie/rules/bw_grid_tile.h"
#include "galleries/boogie_woogie/rules/direction.h"
#include "galleries/boogie_woogie/rules/lane.h"

namespace vlmr::ZeduzeDuraru {

enum class GridType { None, StaticData, Runtimedata, SimulationData };
VLMR_ENUM_NAMES(GridType, None, StaticData, Runtimedata, SimulationData)

// The step rule's answer for "no further". No lane ever covers it.
inline constexpr Vec2i kStopCell{0, 0};

// What generation leaves beside the grid.
struct PaintingLayout {
  std::vector<Lane> HorLanes, VertLanes;  // From edge lane to edge lane.
  std::vector<Vec2i> Entrances;           // Clockwise, from the bottom of the left side.
  std::vector<RectInt> Rects;             // The areas between the lanes, largest first.
  std::vector<RectInt> Squares;           // Decoration. Max() is a corner cell of its own.

  std::vector<Vec2i> CsCrossings, CcsCrossings, BumpCrossings, VictoryCrossings;
  std::vector<Vec2i> TunnelStartCrossings, TunnelEndCrossings;

  // The solution, in order: the cell index of each target, and the entrance that fills it.
  std::vector<int> TargetsData, TargetsEntrances;
};

struct PathTileData {
  Vec2i GridPos;
  TileState PathState = TileState::None;  // As the cube will find it.
  bool throughTunnel = false;             // It is reached by a jump from the cell before.
};

// Where a cube goes.
struct CubeRun {
  std::vector<PathTileData> path;  // Empty when it cannot enter.
  int crossings = 0;
  bool loops = false;  // It would go round for ever, and was ended before repeating itself.

  // Where it comes to rest, or kStopCell.
  Vec2i StopCell() const { return path.empty() || loops ? kStopCell : path.back().GridPos; }
};

class BWPaintingModel final : public IAIGrid, public PaintingLayout {
 public:
  // Makes it an empty painting of that level's size.
  void Create(const BwDetails& details);
  void Clear();
  const BwDetails& Details() const { return _details; }
  // A copy for the undo history, whose static grid is active.
  BWPaintingModel DeepCopy() const;
  void CopyTargetsTo(BWPaintingModel& copyTo) const;

  // The grids. Anything but the runtime and the simulation grid means the static one.
  TileGrid& Grid(GridType type);
  const TileGrid& Grid(GridType type) const;
  TileGrid& StaticData() { return _staticData; }
  const TileGrid& StaticData() const { return _staticData; }
  TileGrid& ActiveData() { return Grid(_active); }
  const TileGrid& ActiveData() const { return Grid(_active); }
  void SetActiveData(GridType type) { _active = type; }
  void CopyGridDataFromTo(GridType from, GridType to) { Grid(to) = Grid(from); }
  // Fills that grid from the static one, and makes it the active one.
  void WorkOnCopy(GridType type);
  bool StaticDataEqualsRuntimeData() const;

  // States. Setting one follows SetState.
  TileState GetActiveState(Vec2i cell) const { return ActiveData()[cell].state; }
  TileState GetStaticState(Vec2i cell) const { return _staticData[cell].state; }
  TileState GetRuntimeState(Vec2i cell) const { return _runtimeData[cell].state; }
  void SetActiveState(Vec2i cell, TileState flags) { SetState(ActiveData()[cell].state, flags); }
  void SetStaticData(Vec2i cell, TileState flags) { SetState(_staticData[cell].state, flags); }
  void SetRuntimeData(Vec2i cell, TileState flags) { SetState(_runtimeData[cell].state, flags); }
  void UnsetStaticData(Vec2i cell, TileState flags) { UnsetState(_staticData[cell].state, flags); }
  void UnsetRuntimeData(Vec2i cell, TileState flags) {
    UnsetState(_runtimeData[cell].state, flags);
  }

  // All false outside the grid.
  bool Has(GridType type, Vec2i cell, TileState anyOf) const;
  bool IsRoad(Vec2i cell) const { return Has(GridType::StaticData, cell, TileState::Road); }
  bool IsUsedCrossing(Vec2i cell) const;
  bool IsUsedOrUnusedCrossing(Vec2i cell) const;
  bool IsVictory(Vec2i cell) const { return Has(GridType::StaticData, cell, TileState::Victory); }
  bool IsTarget(Vec2i cell) const { return Has(_active, cell, TileState::BoogieTarget); }
  bool IsTunnel(Vec2i cell) const { return Has(_active, cell, TileState::Tunnel); }
  // On the runtime grid.
  int CountFilledTargets() const;

  int GetState(int x, int y) const override { return static_cast<int>(GetActiveState({x, y})); }
  const IAITile* GetTile(int x, int y) const override { return &_staticData(x, y); }
  int GetWidth() const override { return _staticData.Width(); }
  int GetHeight() const override { return _staticData.Height(); }

  // Geometry. "World" positions are measured from the painting's centre, local ones from its
  // lower-left corner.
  const AiGridDesc& Desc() const { return _desc; }
  Vec2 GetCellSize() const { return _desc.cellSize; }
  Vec2 GetWorldSize() const { return _desc.worldSize; }
  bool InGrid(Vec2i cell) const { return _staticData.InsideGrid(cell); }
  int GetCellIndex(Vec2i cell) const { return _staticData.GetIndex(cell.x, cell.y); }
  Vec2i GetCellFromIndex(int index) const { return _staticData.GetCell(index); }
  Vec2 GetLocalPos(Vec2i cell) const { return (Vec2(cell) + 0.5f) * _desc.cellSize; }
  Vec2 GetWorldPos(Vec2i cell) const { return Vec2(_desc.position) + GetLocalPos(cell); }
  // Truncates, so what lies less than a cell to the left or below counts as inside.
  Vec2i GetGridPos(Vec2 worldPos) const;
  Direction GetEntranceDirection(int entranceIndex) const;
  // The middle of the frame, beside the entrance's lane.
  Vec2 GetWorldPosEntrance(int entranceIndex, float frameThickness) const;
  const RectInt& GetLargestNonLaneArea(int areaIndex) const { return Rects.at(areaIndex); }

  // The step rule and its runs (step_rule.cpp), on the active grid unless they say otherwise.
  Vec2i DetermineNextCell2(Vec2i cell, Direction dir) const;
  Vec2i DetermineNextCellTunnel(Vec2i cell, Vec2i previousCell, Direction dir) const;
  bool CellIsReachable(Vec2i candidate) const;
  std::vector<Direction> GetWalkableDirections(Vec2i cell) const;
  // One step of a cube: the next cell, or kStopCell.
  Vec2i Evaluate(Vec2i cell, Direction& currentDir, int& crossingsEncountered, Vec2i previousCell);
  // The first cell that a cube enters there, or kStopCell.
  Vec2i FirstCell(int entranceIndex) const;
  // Makes the static grid the active one.
  bool IsEntranceOpen(int entranceIndex);
  // A whole run. It leaves its flips and its tail behind, but does not block its last cell.
  CubeRun Trace(int entranceIndex);
  // The same on a copy of the static grid, which is active afterwards.
  CubeRun SimulateRun(int entranceIndex);
  // A whole run that also blocks its stop cell, and answers it.
  Vec2i ExecuteEntrance(int entranceIndex);
  void FlipCrossingsLogically();
  // Whether the rest of the stored solution still works on the settled board.
  bool CanPuzzleBeSolved();
  // Plays and settles a run at once, colours included.
  Vec2i DebugSolveEntrance(int entranceIndex, Random& random);

 private:
  Vec2i Turn(Vec2i cell, Direction& dir, bool clockwise) const;
  void FlipCrossing(Vec2i cell);
  void PairNewTunnels();

  BwDetails _details;
  AiGridDesc _desc;
  TileGrid _staticData, _simulationData, _runtimeData;
  GridType _active = GridType::StaticData;
};

}  // namespace vlmr::ZeduzeDuraru
