#include "galleries/suprematism/rules/weights.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/helpers/hv_random.h"
#include "engine/storage/record.h"

namespace vlmr::Suprematism {
namespace {

constexpr std::int64_t kMostTotal = std::numeric_limits<int>::max();

// Summed wider than a weight, so that many large weights cannot overflow it.
std::int64_t Total(std::span<const int> weights) {
  return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

}  // namespace

std::optional<int> PickByWeight(Random& random, std::span<const int> weights) {
  // The draw is of an int: a total beyond it, which no checked record holds, leaves the last
  // weights out rather than overflowing.
  const int total = static_cast<int>(std::min(Total(weights), kMostTotal));
  const int index = HVRandom::RandomWeightedSelect(random, total, weights);
  return index < 0 ? std::nullopt : std::optional(index);
}

void RequireUsableWeights(std::span<const int> weights, std::string_view field) {
  const std::int64_t total = Total(weights);
  Require(total > 0 && total <= kMostTotal, field, "a total weight from 1 to 2147483647");
}

}  // namespace vlmr::Suprematism
