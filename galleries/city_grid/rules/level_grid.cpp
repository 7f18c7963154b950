/*
 * Holds one level's tiles and what is worked out from them: the two ends, the crossings, and the
 * lanes next to the ends. A wall is stored on both tiles that it separates, and SetWalls changes
 * the two together. The streets must be filled in and the ends chosen before
 * CacheEnterAndExitLane, whose exit lane is what LockExitLane and UnlockExitLaneRoutine work on.
 * Only some changes reach the picture; the others alter the model alone.
 */
#include "galleries/city_grid/rules/level_grid.h"

#include "engine/base/log.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr int kEnterLaneLength = 3;

// Relies on ascending lanes, since only the first and last are compared. Without lanes there is no
// bound, and every place is within.
bool IsWithin(const std::vector<int>& lanes, int place) {
  return lanes.empty() || (place >= lanes.front() && place <= lanes.back());
}

bool AreNeighbours(Vec2i a, Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

const std::vector<int>& FigurativeLanes::Of(NYCTileState laneType) const {
  switch (laneType) {
    case FigurativeLaneRed: return red;
    case FigurativeLaneBlue: return blue;
    case FigurativeLaneBlack: return black;
    default: throw std::out_of_range("laneType");
  }
}

NYCLevelGrid::NYCLevelGrid(const NYCGridDetails& details)
    : AiGridData(details.Cols, details.Rows, [](int index) { return NYCTile(index); }),
      _gridDetails(details) {
  SetState(NonWalkable);
}

void NYCLevelGrid::SetState(NYCTileState bits) {
  for (NYCTile& tile : *this) tile.SetState(bits);
}

void NYCLevelGrid::ClearState(NYCTileState bits) {
  for (NYCTile& tile : *this) tile.UnsetState(bits);
  RedrawCompletely();
}

void NYCLevelGrid::ClearColor() {
  // Wipes every state bit, walkability and the goal included, and does not redraw, unlike
  // ClearState.
  for (NYCTile& tile : *this) tile.state = None;
}

void NYCLevelGrid::RedrawCell(Vec2i cell, bool animated) const {
  if (view) view->RedrawCell(cell, animated);
}

void NYCLevelGrid::RedrawCompletely() const {
  if (view) view->RedrawCompletely();
}

Vec2 NYCLevelGrid::GetLocalPos(Vec2i cell) const {
  // The level's centre is the origin: with 5 columns of width 1, column 0 lies at -2 and column 2
  // at 0.
  return WorldSize() * -0.5f + (Vec2(cell) + 0.5f) * CellSize();
}

bool NYCLevelGrid::OnEdgeOfGrid(Vec2i cell) const {
  return OnTopBottomEdgeOfGrid(cell, 1) || OnLeftRightEdgeOfGrid(cell, 1);
}

bool NYCLevelGrid::OnTopBottomEdgeOfGrid(Vec2i cell, int edgeThickness) const {
  // With 9 rows and a thickness of 2, these are rows 0, 1, 7 and 8.
  return cell.y < edgeThickness || cell.y >= Rows() - edgeThickness;
}

bool NYCLevelGrid::OnLeftRightEdgeOfGrid(Vec2i cell, int edgeThickness) const {
  return cell.x < edgeThickness || cell.x >= Cols() - edgeThickness;
}

bool NYCLevelGrid::InsideMainRect(Vec2i cell) const {
  return IsWithin(verticalWalkableLanes, cell.x) && IsWithin(horizontalWalkableLanes, cell.y);
}

const NYCTile* NYCLevelGrid::GetNeighbour(Vec2i cell, Side side) const {
  const Vec2i next = cell + OffsetOf(side);
  return InsideGrid(next) ? &(*this)[next] : nullptr;
}

void NYCLevelGrid::SetWalls(Vec2i a, Vec2i b, bool closed) {
  if (!AreNeighbours(a, b)) return;
  (*this)[a].SetWall(SideTowards(b - a), closed);
  (*this)[b].SetWall(SideTowards(a - b), closed);
}

bool NYCLevelGrid::IsWallBetween(Vec2i a, Vec2i b) const {
  return AreNeighbours(a, b) && (*this)[a].HasWall(SideTowards(b - a)) &&
         (*this)[b].HasWall(SideTowards(a - b));
}

bool NYCLevelGrid::ConvertTileFrom3To4Walls(Vec2i cell) {
  const std::optional<Side> opening = (*this)[cell].OnlyOpening();
  // The tile beyond the opening gets the wall too, so it loses an opening of its own.
  if (opening) AddWalls(cell, cell + OffsetOf(*opening));
  return opening.has_value();
}

void NYCLevelGrid::ChooseEntranceAndExit() {
  // With an odd number of rows this is the exact middle: row 4 of 9.
  const int middle = Rows() / 2;
  (*this)(Cols() - 1, middle).SetState(Goal);
  // The pair holds two grid indices, not the x and y of a cell.
  _entranceExitPair = Vec2i(GetIndex(0, middle), GetIndex(Cols() - 1, middle));
}

Vec2i NYCLevelGrid::GetEntranceExitPair() const {
  if (!_entranceExitPair) {
    LogError("[NYCGameManager::GetEntranceExitPair] No entrance/exit pair for grid??");
  }
  return _entranceExitPair.value_or(Vec2i(-1, -1));
}

void NYCLevelGrid::SetupCrossings() {
  for (const NYCTileState lane : {FigurativeLaneRed, FigurativeLaneBlue, FigurativeLaneBlack}) {
    for (const int row : figurativeRows.Of(lane)) {
      for (const int column : figurativeColumns.Of(lane)) {
        (*this)(column, row).SetState(Crossing);
        // Adds to the list without clearing it, so a second call would list each crossing twice.
        _crossings.emplace_back(column, row);
      }
    }
  }
}

void NYCLevelGrid::CacheEnterAndExitLane() {
  const TilePath path = GetSolutionPath();
  _enterLane.clear();
  _exitLane.clear();
  if (std::ssize(path) < kEnterLaneLength) return;
  for (int i = 0; i < kEnterLaneLength; ++i) _enterLane.push_back(CellOf(*path[i]));
  if (verticalWalkableLanes.empty()) return;
  // Walks back from the tile before the exit. With 9 columns and the last street in column 6, the
  // exit in column 8 is left out and column 7 is kept if it has two walls; a tile there with
  // another count ends the lane.
  for (auto tile = path.rbegin() + 1; tile != path.rend(); ++tile) {
    if (CellOf(**tile).x <= verticalWalkableLanes.back()) continue;
    if ((*tile)->GetWallCount() != 2) break;
    _exitLane.push_back(CellOf(**tile));
  }
}

void NYCLevelGrid::LockExitLane() {
  if (_exitLane.empty()) return;
  for (const Vec2i& cell : _exitLane) {
    (*this)[cell].UnsetState(WalkableLane);
    (*this)[cell].SetState(NonWalkable);
  }
  // The last cell in the list is the farthest from the exit, so this wall shuts the corridor off
  // on the street side.
  AddWalls(_exitLane.back(), _exitLane.back() + OffsetOf(Side::Left));
  _exitLocked = true;
}

Task<> NYCLevelGrid::UnlockExitLaneRoutine(float secondsPerTile) {
  if (_exitLane.empty()) co_return;
  // The loop is suspended between tiles, so the exit lane must not be cached again while it runs.
  // It waits before the first tile too: three tiles at 0.2 seconds take about 0.6.
  for (const Vec2i& cell : _exitLane) {
    co_await WaitSeconds(secondsPerTile);
    (*this)[cell].MakeWalkable();
    RedrawCell(cell, true);
  }
  // Comes last, so the way in stays shut until the whole lane is walkable.
  RemoveWalls(_exitLane.back(), _exitLane.back() + OffsetOf(Side::Left));
  _exitLocked = false;
}

}  // namespace vlmr::DarIrovUved
