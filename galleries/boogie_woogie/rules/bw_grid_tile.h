// One cell of the painting, and the random picks of a cell's colour.
#pragma once

#include <cstdint>
#include <span>

#include "core/grid/ai_flood.h"
#include "core/grid/ai_grid_data.h"
#include "engine/base/random.h"
#include "engine/storage/within.h"
#include "galleries/boogie_woogie/rules/tile_state.h"

namespace vlmr::ZeduzeDuraru {

inline constexpr int kNoCell = -1;

struct WeightedState {
  TileState state = TileState::None;
  // Below 0 a pick can pass every entry and find none. What bounds it above is the total of its
  // list (BlockColors), which is an int.
  Within<int, "0..2147483647"> weight = 1;
  VLMR_FIELDS(state, weight)
};

struct BWGridTile : IAITile {
  explicit BWGridTile(int index = 0) : gridIndex(index) {}

  static bool IsCar(TileState state) { return IsState(state, kCrossings); }
  static bool IsPotentialCrossingTile(TileState state) { return IsCar(state); }
  static bool ShouldOverwrite(TileState state) { return IsCar(state); }
  static bool IsWalkable(TileState state) { return IsState(state, TileState::Road | kCrossings); }
  static bool CanDrive(TileState state) { return IsWalkable(state); }
  static bool IsBackground(TileState state) { return IsState(state, kBuildings); }

  // One draw each.
  static TileState GetRandomCarWithWeigts(Random& random, int yellow, int blue, int red, int white);
  static TileState GetRandomCarWihoutBlue(Random& random);
  static TileState GetRandomWeightedTileState(Random& random, std::span<const WeightedState> list);
  // In 64 bits, so that it cannot overflow.
  static std::int64_t TotalWeight(std::span<const WeightedState> list);

  // Leaves the index and the path finder's numbers.
  void Clear();
  bool Equals(const BWGridTile& other) const {
    return state == other.state && gridIndex == other.gridIndex;
  }
  bool Walkable() const { return IsWalkable(state); }
  float F() const { return DistanceToTarget == -1 || Cost == -1 ? -1 : DistanceToTarget + Cost; }

  TileState state = TileState::None;
  int gridIndex;
  int destinationIndex = kNoCell;  // A tunnel's partner. It outlasts a flip.

  // The path finder's.
  int Parent = kNoCell;
  float DistanceToTarget = -1;
  float Cost = 1;
  float Weight = 1;
};

using TileGrid = AiGridData<BWGridTile>;

}  // namespace vlmr::ZeduzeDuraru
