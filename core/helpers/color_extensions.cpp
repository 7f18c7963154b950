/*
 * Each variation takes the colour apart into hue, saturation and value, shifts what it varies by
 * random amounts, and builds a colour again.
 */
#include "core/helpers/color_extensions.h"

#include "core/helpers/list_extensions.h"

namespace vlmr::ColorExtensions {
namespace {

// Every list that is not empty includes 0, so the given hue is itself a possible result.
std::vector<float> HueOffsetsInDegrees(ColorScheme scheme) {
  switch (scheme) {
    case ColorScheme::Complementary: return {0, 180};
    case ColorScheme::SplitComplementary: return {0, 150, 210};
    case ColorScheme::Triadic: return {0, 120, 240};
    case ColorScheme::Tetradic: return {0, 90, 180, 270};
    case ColorScheme::Analogous: return {0, 30, 330};
    case ColorScheme::Monochromatic: break;
  }
  // GetRandomValue answers an empty list with 0 and no draw, which leaves the hue where it was.
  return {};
}

}  // namespace

Color AddColorVariationSV(Random& random, Color color, Vec2 saturationOffsetRange,
                          Vec2 valueOffsetRange) {
  Hsv hsv = color.ToHsv();
  hsv.saturation += HVRandom::RangeMinMax(random, saturationOffsetRange);
  hsv.value += HVRandom::RangeMinMax(random, valueOffsetRange);
  return Color::FromHsv(hsv);
}

Color GetColorHueVariation(Random& random, Color color, ColorScheme colorScheme) {
  const float degrees = ListExtensions::GetRandomValue(random, HueOffsetsInDegrees(colorScheme));
  Hsv hsv = color.ToHsv();
  // A full turn of hue is 1, so the sum has to wrap: 0.75 turned by 180 degrees is 1.25, which
  // becomes 0.25.
  hsv.hue = Repeat(hsv.hue + degrees / 360, 1);
  return Color::FromHsv(hsv);
}

}  // namespace vlmr::ColorExtensions
