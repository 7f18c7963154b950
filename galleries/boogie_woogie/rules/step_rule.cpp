// How a cube moves through a BWPaintingModel.
#include "engine/base/log.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

using namespace BWDirectionHelpers;
using enum TileState;

namespace {

constexpr int kVictoryCrossings = 3;  // What a victory cell counts for.

// Remembers how a run has arrived at each cell. The same arrival twice means that it never ends.
class LoopDetector {
 public:
  explicit LoopDetector(int nrOfCells) : _arrivals(nrOfCells) {}

  // The direction and the jump together tell the previous cell.
  bool Repeats(int cellIndex, Direction dir, bool jumped, bool flipped) {
    // A direction of value 2, with a jump and no flip, sets bit 2 * 4 + 2 = 10. The flip is part
    // of the key because the same arrival on a flipped board can lead elsewhere.
    const int arrival = 1 << (static_cast<int>(dir) * 4 + jumped * 2 + flipped);
    const bool seen = IsState(_arrivals[cellIndex], arrival);
    _arrivals[cellIndex] |= arrival;
    return seen;
  }

 private:
  // One set of bits for each cell, by its grid index.
  std::vector<int> _arrivals;
};

}  // namespace

Vec2i BWPaintingModel::DetermineNextCell2(Vec2i cell, Direction dir) const {
  if (dir != Direction::Stop) return cell + StepOf(dir);
  LogError("[DetermineNextCell] Shouldn't come here when newDirection is Stop");
  return kStopCell;
}

Vec2i BWPaintingModel::DetermineNextCellTunnel(Vec2i cell, Vec2i previousCell,
                                               Direction dir) const {
  // Without this test a cube would jump between two tunnels forever. From tunnel 12 it jumps to
  // its partner 40; there the previous cell's destination is 40 itself, so it walks on. On the way
  // in, the previous cell lies outside the grid and cannot be looked up.
  const bool justCameOut =
      InGrid(previousCell) && ActiveData()[previousCell].destinationIndex == GetCellIndex(cell);
  if (justCameOut) return DetermineNextCell2(cell, dir);
  const int partner = ActiveData()[cell].destinationIndex;
  if (partner != kNoCell) return GetCellFromIndex(partner);
  LogError(
      "[BWPaintingModel::DetermineNextCellTunnel] This cell has Tunnel state but no destination "
      "was set.. investigate");
  // This lies outside the grid, so Evaluate turns it into a stop.
  return {-1, -1};
}

bool BWPaintingModel::CellIsReachable(Vec2i candidate) const {
  // The grid test has to come first, as the state can be read just for cells inside.
  return InGrid(candidate) && IsNotState(GetActiveState(candidate), NonWalkable);
}

std::vector<Direction> BWPaintingModel::GetWalkableDirections(Vec2i cell) const {
  std::vector<Direction> open;
  for (const Direction dir : kDirections) {
    if (CellIsReachable(cell + StepOf(dir))) open.push_back(dir);
  }
  return open;
}

// The crossing's own way, else straight on, else the other way; never back.
Vec2i BWPaintingModel::Turn(Vec2i cell, Direction& dir, bool clockwise) const {
  dir = clockwise ? GetCwDirFrom(dir) : GetCcwDirFrom(dir);
  for (int tries = 0; tries < 3; ++tries) {
    const Vec2i candidate = DetermineNextCell2(cell, dir);
    if (candidate != kStopCell && CellIsReachable(candidate)) return candidate;
    // Going against the block's own way moves from its side to straight on, and then to the other
    // side. The caller keeps the direction of the try that succeeded. After three failures it
    // points backwards, but the run ends there.
    dir = clockwise ? GetCcwDirFrom(dir) : GetCwDirFrom(dir);
  }
  return kStopCell;
}

// Gives the cell after this one, or kStopCell, and updates the direction and the count of
// crossings. A victory changes the active grid on the way, so asking twice is not the same as
// asking once.
Vec2i BWPaintingModel::Evaluate(Vec2i cell, Direction& currentDir, int& crossingsEncountered,
                                Vec2i previousCell) {
  // An entrance lies outside the grid and has no state to read; it counts as no obstacle, and the
  // cube goes straight in.
  const TileState kind = InGrid(cell) ? GetActiveState(cell) & ObstacleTileMask : Entrance;
  if (IsState(kind, kCrossings)) ++crossingsEncountered;
  if (IsState(kind, kTurns)) return Turn(cell, currentDir, kind == ClockWiseBlock);
  if (kind == BounceBlock) currentDir = GetOppositeDirection(currentDir);
  if (kind == Victory) {
    FlipCrossingsLogically();
    crossingsEncountered += kVictoryCrossings;
  }
  const Vec2i candidate = kind == Tunnel ? DetermineNextCellTunnel(cell, previousCell, currentDir)
                                         : DetermineNextCell2(cell, currentDir);
  // A bounce can end here: with a tail, the cell behind the cube is already blocked, and the cube
  // rests on the block.
  return CellIsReachable(candidate) ? candidate : kStopCell;
}

Vec2i BWPaintingModel::FirstCell(int entranceIndex) const {
  // An index out of range throws here.
  const Vec2i first = Entrances.at(entranceIndex) + StepOf(GetEntranceDirection(entranceIndex));
  return CellIsReachable(first) ? first : kStopCell;
}

bool BWPaintingModel::IsEntranceOpen(int entranceIndex) {
  // The static grid stays active after the question.
  _active = GridType::StaticData;
  return FirstCell(entranceIndex) != kStopCell;
}

// Plays one cube from its entrance until it stops or loops. It works on the active grid and leaves
// its changes there, so the caller chooses the grid beforehand.
CubeRun BWPaintingModel::Trace(int entranceIndex) {
  CubeRun run;
  LoopDetector detector(_staticData.NrOfCells());
  Direction dir = GetEntranceDirection(entranceIndex);
  Vec2i current = Entrances[entranceIndex];
  Vec2i previous = current;
  bool flipped = false;
  while (true) {
    if (Has(_active, current, Victory)) flipped = !flipped;
    const Vec2i next = Evaluate(current, dir, run.crossings, previous);
    if (next == kStopCell) return run;
    // Evaluate has already turned the direction, so a turn or a bounce is still one plain step,
    // and what remains is a tunnel.
    const bool jumped = next != current + StepOf(dir);
    run.loops = detector.Repeats(GetCellIndex(next), dir, jumped, flipped);
    if (run.loops) return run;
    // The cell is blocked after the next one is known, which keeps a tail from crossing itself.
    // The last cell stays open, and is left to the caller.
    if (_details.snakeHasTail && InGrid(current)) SetActiveState(current, NonWalkable);
    run.path.push_back({next, GetActiveState(next), jumped});
    previous = current;
    current = next;
  }
}

CubeRun BWPaintingModel::SimulateRun(int entranceIndex) {
  // The run may flip crossings and lay a tail, so it gets a copy; the static grid is active again
  // afterwards.
  WorkOnCopy(GridType::SimulationData);
  CubeRun run = Trace(entranceIndex);
  _simulationData.Clear();
  _active = GridType::StaticData;
  return run;
}

Vec2i BWPaintingModel::ExecuteEntrance(int entranceIndex) {
  const Vec2i stop = Trace(entranceIndex).StopCell();
  if (stop != kStopCell) SetActiveState(stop, NonWalkable);
  return stop;
}

// An obstacle that cannot flip is lost, rather than kept beside nothing.
void BWPaintingModel::FlipCrossing(Vec2i cell) {
  TileState& state = ActiveData()[cell].state;
  const TileState flipped = FlipState(state & ObstacleTileMask);
  // SetState drops the old obstacle just when it is given a new one. With None from FlipState it
  // would stay, so it is taken off here.
  UnsetState(state, ObstacleTileMask);
  SetState(state, flipped);
}

void BWPaintingModel::FlipCrossingsLogically() {
  // The lists say where the crossings are, and the kind is read from the grid, so they still serve
  // after several flips.
  for (const auto* list :
       {&CsCrossings, &CcsCrossings, &TunnelStartCrossings, &TunnelEndCrossings, &BumpCrossings}) {
    for (const Vec2i& cell : *list) FlipCrossing(cell);
  }
  // Pairing waits until the whole board is flipped; halfway, a tunnel's partner could still be a
  // bounce.
  PairNewTunnels();
}

// Bounces that have become tunnels for the first time pair up in index order, for good.
void BWPaintingModel::PairNewTunnels() {
  std::vector<BWGridTile*> single;
  for (BWGridTile& tile : ActiveData()) {
    if (IsState(tile.state, Tunnel) && tile.destinationIndex == kNoCell) single.push_back(&tile);
  }
  if (single.size() % 2 != 0) {
    return LogError(
        "[Aigrid::FlipCrossingsLogically] Should have event amount of tunnelGOs at this point. "
        "Probably didn't start with even amount of Bounce-blocks");
  }
  for (std::size_t i = 0; i < single.size(); ++i) {
    // The lowest bit swaps neighbours: 0 with 1, 2 with 3. New tunnels at 12, 30, 41 and 77 become
    // 12 with 30 and 41 with 77.
    single[i]->destinationIndex = single[i ^ 1]->gridIndex;
  }
}

// Replays the stored solution in its order on a copy, passing over targets that are filled.
// Blocked cells and flips carry over to the next run. False means that this solution fails, not
// that no other exists.
bool BWPaintingModel::CanPuzzleBeSolved() {
  WorkOnCopy(GridType::SimulationData);
  bool solvable = true;
  for (std::size_t i = 0; solvable && i < TargetsEntrances.size(); ++i) {
    const Vec2i target = GetCellFromIndex(TargetsData[i]);
    solvable = Has(_active, target, FilledTarget) || ExecuteEntrance(TargetsEntrances[i]) == target;
  }
  _active = GridType::StaticData;
  return solvable;
}

Vec2i BWPaintingModel::DebugSolveEntrance(int entranceIndex, Random& random) {
  WorkOnCopy(GridType::Runtimedata);
  const CubeRun run = Trace(entranceIndex);
  // The stop is left out, as it is marked as a filled target below. Adding 1 to the index also
  // copes with an empty path, where size() - 1 would wrap.
  for (std::size_t i = 0; _details.snakeHasTail && i + 1 < run.path.size(); ++i) {
    const bool solid = random.Value() > 0.3f;
    const TileState color =
        solid ? BWGridTile::GetRandomCarWithWeigts(random, 0, 1, 1, 1) : SeeThrough;
    SetActiveState(run.path[i].GridPos, color | NonWalkable);
  }
  if (run.StopCell() != kStopCell) SetActiveState(run.StopCell(), NonWalkable | FilledTarget);
  // The result goes back to the static grid once the tail and the target are on it.
  CopyGridDataFromTo(GridType::Runtimedata, GridType::StaticData);
  return run.StopCell();
}

}  // namespace vlmr::ZeduzeDuraru
