#include "galleries/suprematism/rules/weights.h"

#include <numeric>

#include "core/helpers/hv_random.h"
#include "engine/storage/record.h"

namespace vlmr::Suprematism {
namespace {

int Total(std::span<const int> weights) { return std::reduce(weights.begin(), weights.end()); }

}  // namespace

std::optional<int> PickByWeight(Random& random, std::span<const int> weights) {
  const int index = HVRandom::RandomWeightedSelect(random, Total(weights), weights);
  return index < 0 ? std::nullopt : std::optional(index);
}

void RequireUsableWeights(std::span<const int> weights, std::string_view field) {
  Require(Total(weights) > 0, field, "a total weight above 0");
}

}  // namespace vlmr::Suprematism
