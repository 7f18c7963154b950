/*
 * Keeps a painting as three grids of one size, static, simulation and runtime, together with its
 * layout of targets and entrances. Create sizes and empties them, and WorkOnCopy then starts a
 * simulation or a run from the static grid and makes that copy the active one. Crossings and
 * entrance directions are read from the static grid, filled targets from the runtime grid.
 */
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

#include <utility>

namespace vlmr::ZeduzeDuraru {

void BWPaintingModel::Create(const BwDetails& details) {
  _details = details;
  const Vec2i cells = details.nrOfCells;
  // The painting is centred on its own origin: a size of 5 x 5 with 10 x 10 cells gives cells of
  // 0.5 and a corner at (-2.5, -2.5).
  _desc = {.cellSize = details.worldSize / Vec2(cells),
           .worldSize = details.worldSize,
           .position = Vec3(-details.worldSize / 2.0f, 0)};
  if (cells != Vec2i(GetWidth(), GetHeight())) {
    _staticData = TileGrid(cells.x, cells.y, [](int index) { return BWGridTile(index); });
    _simulationData = _runtimeData = _staticData;
  }
  Clear();
}

void BWPaintingModel::Clear() {
  for (TileGrid* grid : {&_staticData, &_simulationData, &_runtimeData}) grid->Clear();
  // Resets the base part alone. Create fills _details and _desc before it calls Clear, so neither
  // may move into the layout.
  static_cast<PaintingLayout&>(*this) = {};
}

BWPaintingModel BWPaintingModel::DeepCopy() const {
  BWPaintingModel copy = *this;
  // The copy starts on its static grid, even when this model is working on another.
  copy._active = GridType::StaticData;
  return copy;
}

void BWPaintingModel::CopyTargetsTo(BWPaintingModel& copyTo) const {
  copyTo.TargetsData = TargetsData;
  copyTo.TargetsEntrances = TargetsEntrances;
  for (const int target : TargetsData) {
    // The indices are turned into cells by this model's grid but stored unchanged in the other, so
    // both grids need the same size.
    copyTo.SetStaticData(GetCellFromIndex(target), TileState::BoogieTarget);
  }
}

const TileGrid& BWPaintingModel::Grid(GridType type) const {
  if (type == GridType::Runtimedata) return _runtimeData;
  return type == GridType::SimulationData ? _simulationData : _staticData;
}

TileGrid& BWPaintingModel::Grid(GridType type) {
  // The object is not const here, so the cast only takes off what as_const added, and the choice
  // of grid is written once.
  return const_cast<TileGrid&>(std::as_const(*this).Grid(type));
}

void BWPaintingModel::WorkOnCopy(GridType type) {
  CopyGridDataFromTo(GridType::StaticData, type);
  _active = type;
}

bool BWPaintingModel::StaticDataEqualsRuntimeData() const {
  // Equals compares state and index, so a different tunnel partner or path value does not count as
  // a change.
  return std::ranges::equal(_staticData, _runtimeData, &BWGridTile::Equals);
}

bool BWPaintingModel::Has(GridType type, Vec2i cell, TileState anyOf) const {
  return InGrid(cell) && IsState(Grid(type)[cell].state, anyOf);
}

bool BWPaintingModel::IsUsedCrossing(Vec2i cell) const {
  return Has(GridType::StaticData, cell, TileState::UsedCrossing);
}

bool BWPaintingModel::IsUsedOrUnusedCrossing(Vec2i cell) const {
  return Has(GridType::StaticData, cell, TileState::UsedCrossing | TileState::UnusedCrossing);
}

int BWPaintingModel::CountFilledTargets() const {
  return static_cast<int>(std::ranges::count_if(TargetsData, [this](int target) {
    return IsState(_runtimeData[target].state, TileState::FilledTarget);
  }));
}

Vec2i BWPaintingModel::GetGridPos(Vec2 worldPos) const {
  // With the corner at -2.5 and cells of 0.5, x = 0.3 gives 2.8 / 0.5 = 5.6, which is column 5.
  const Vec2 cells = (worldPos - Vec2(_desc.position)) / _desc.cellSize;
  return {TruncateToInt(cells.x), TruncateToInt(cells.y)};
}

Direction BWPaintingModel::GetEntranceDirection(int entranceIndex) const {
  return BWDirectionHelpers::GetEntranceDirection(Entrances.at(entranceIndex), _staticData);
}

Vec2 BWPaintingModel::GetWorldPosEntrance(int entranceIndex, float frameThickness) const {
  const Vec2 inward = BWDirectionHelpers::StepOf(GetEntranceDirection(entranceIndex));
  // The call above has already looked the index up through at(). With cells of 0.5 and a frame of
  // 0.1, the point moves (0.5 - 0.1) * 0.5 = 0.2 along the step.
  return GetWorldPos(Entrances[entranceIndex]) + inward * (_desc.cellSize - frameThickness) * 0.5f;
}

}  // namespace vlmr::ZeduzeDuraru
