// A choice among things that are not equally likely.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/random.h"

namespace vlmr::Suprematism {

// One draw: an index. Without any weight it logs an error and gives none.
std::optional<int> PickByWeight(Random& random, std::span<const int> weights);

// For a record's Validate: refuses weights by which nothing can be picked. Each weight's range,
// from 0 to 10000, is that of its field, which keeps the total far from overflowing.
void RequireUsableWeights(std::span<const int> weights, std::string_view field);

}  // namespace vlmr::Suprematism
