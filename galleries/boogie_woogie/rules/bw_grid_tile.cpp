#include "galleries/boogie_woogie/rules/bw_grid_tile.h"

#include <array>

#include "core/helpers/hv_random.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

TileState BWGridTile::GetRandomCarWithWeigts(Random& random, int yellow, int blue, int red,
                                             int white) {
  const WeightedState colors[] = {
      {BuildingYellow, yellow}, {BuildingBlue, blue}, {BuildingRed, red}, {BuildingWhite, white}};
  return GetRandomWeightedTileState(random, colors);
}

TileState BWGridTile::GetRandomCarWihoutBlue(Random& random) {
  return HVRandom::FromList(random, std::array{BuildingYellow, BuildingRed, BuildingWhite});
}

TileState BWGridTile::GetRandomWeightedTileState(Random& random,
                                                 std::span<const WeightedState> list) {
  std::vector<int> weights;
  int total = 0;
  for (const WeightedState& entry : list) {
    weights.push_back(entry.weight);
    total += entry.weight;
  }
  const int picked = HVRandom::RandomWeightedSelect(random, total, weights);
  return picked < 0 ? None : list[picked].state;
}

void BWGridTile::Clear() {
  state = None;
  destinationIndex = kNoCell;
  Parent = kNoCell;
}

}  // namespace vlmr::ZeduzeDuraru
