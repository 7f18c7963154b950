// A choice among things that are not equally likely.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/random.h"

namespace vlmr::Suprematism {

// One draw: an index. Without any weight it logs an error and gives none.
std::optional<int> PickByWeight(Random& random, std::span<const int> weights);

// For a record's Validate: refuses weights by which nothing can be picked, and a total beyond an
// int, which the draw of a pick is. Each weight is from 0 up: below 0, the rest that a pick walks
// down can overflow.
void RequireUsableWeights(std::span<const int> weights, std::string_view field);

}  // namespace vlmr::Suprematism
