// Random variations of a colour. The results are opaque.
#pragma once

#include "engine/base/color.h"
#include "engine/base/random.h"

namespace vlmr::ColorExtensions {

enum class ColorScheme {
  Monochromatic,
  Complementary,
  SplitComplementary,
  Triadic,
  Tetradic,
  Analogous
};

// Two draws: the saturation's offset, then the value's. The sums are not clamped.
Color AddColorVariationSV(Random& random, Color color, Vec2 saturationOffsetRange,
                          Vec2 valueOffsetRange);
// Turns the hue to one of the scheme's. One draw, or none for Monochromatic.
Color GetColorHueVariation(Random& random, Color color, ColorScheme colorScheme);

}  // namespace vlmr::ColorExtensions
