/*
 * Picks a group's colour, either evenly from a plain list or in proportion to weights, and falls
 * back to kClear when nothing can be picked.
 */
#include "galleries/suprematism/rules/color_lists.h"

#include "core/helpers/list_extensions.h"
#include "galleries/suprematism/rules/weights.h"

namespace vlmr::Suprematism {
namespace {

// Keeps the list's order and also entries of weight 0, so that an index picked from the weights is
// valid for the colours too.
std::vector<int> WeightsOf(const std::vector<WeightedColor>& colors) {
  std::vector<int> weights;
  weights.reserve(colors.size());
  for (const WeightedColor& color : colors) weights.push_back(color.Weight);
  return weights;
}

}  // namespace

void ReadJson(const Json& json, ListedColor& color, Reading& reading) {
  color = FromJson<Color>(json, reading);
}

Color ColorList::GetRandomColor(Random& random) const {
  const std::optional<ListedColor> picked = ListExtensions::TryGetRandomValue(random, Colors);
  return picked ? picked->Value() : kClear;
}

void WeightedColorList::Validate() const {
  // Checks the very numbers that the draw uses later.
  RequireUsableWeights(WeightsOf(WeightedColors), "WeightedColors");
}

Color WeightedColorList::GetRandomWeightedColor(Random& random) const {
  const std::optional<int> picked = PickByWeight(random, WeightsOf(WeightedColors));
  return picked ? WeightedColors[*picked].ColorValue.Value() : kClear;
}

}  // namespace vlmr::Suprematism
