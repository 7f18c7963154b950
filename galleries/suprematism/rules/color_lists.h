// The lists from which a group's colours are picked.
#pragma once

#include <vector>

#include "core/variables/variable.h"
#include "engine/base/random.h"
#include "engine/storage/within.h"

namespace vlmr::Suprematism {

// Follows a shared colour variable; read from a file, it is a constant.
struct ListedColor : ScriptVariableReference<Color> {
  using ScriptVariableReference::ScriptVariableReference;
};
void ReadJson(const Json& json, ListedColor& color, Reading& reading);

struct ColorList {
  std::vector<ListedColor> Colors;
  VLMR_FIELDS(Colors)
  void Validate() const { Require(!Colors.empty(), "Colors", "at least one colour"); }

  // One draw. An empty list gives kClear without one.
  Color GetRandomColor(Random& random) const;
};

struct WeightedColor {
  ListedColor ColorValue;
  Within<int, "0..2147483647"> Weight = 0;  // The list's total is judged whole.
  VLMR_FIELDS(ColorValue, Weight)
};

struct WeightedColorList {
  std::vector<WeightedColor> WeightedColors;
  VLMR_FIELDS(WeightedColors)
  void Validate() const;

  // One draw. Without any weight it logs an error and gives kClear.
  Color GetRandomWeightedColor(Random& random) const;
};

}  // namespace vlmr::Suprematism
