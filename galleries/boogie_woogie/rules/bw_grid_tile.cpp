/*
 * Draws random tile colours, by weight or evenly, and resets a cell. The weighted draws share one
 * path, which sums the weights, picks an index and maps it back to a state.
 */
#include "galleries/boogie_woogie/rules/bw_grid_tile.h"

#include <array>

#include "core/helpers/hv_random.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

TileState BWGridTile::GetRandomCarWithWeigts(Random& random, int yellow, int blue, int red,
                                             int white) {
  const WeightedState colors[] = {
      {BuildingYellow, yellow}, {BuildingBlue, blue}, {BuildingRed, red}, {BuildingWhite, white}};
  // The four weights must add up to no more than an int holds, since the total is narrowed before
  // the draw.
  return GetRandomWeightedTileState(random, colors);
}

TileState BWGridTile::GetRandomCarWihoutBlue(Random& random) {
  return HVRandom::FromList(random, std::array{BuildingYellow, BuildingRed, BuildingWhite});
}

TileState BWGridTile::GetRandomWeightedTileState(Random& random,
                                                 std::span<const WeightedState> list) {
  std::vector<int> weights;
  for (const WeightedState& entry : list) weights.push_back(entry.weight);
  // A list whose total does not fit an int is refused as it is read.
  const int picked =
      HVRandom::RandomWeightedSelect(random, static_cast<int>(TotalWeight(list)), weights);
  // The weights were copied in list order, so the pick indexes the list directly. A negative pick
  // means that no entry was found.
  return picked < 0 ? None : list[picked].state;
}

std::int64_t BWGridTile::TotalWeight(std::span<const WeightedState> list) {
  std::int64_t total = 0;
  for (const WeightedState& entry : list) total += entry.weight;
  return total;
}

void BWGridTile::Clear() {
  state = None;
  destinationIndex = kNoCell;
  // The parent is a link to another cell and goes with the old content, while distance, cost and
  // weight stay.
  Parent = kNoCell;
}

}  // namespace vlmr::ZeduzeDuraru
