/*
 * Converts colours to and from hex text and HSV.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "engine/base/read_number.h"

namespace vlmr {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const auto number = ReadNumber<std::uint32_t>(text, 16);
  if (!number) return std::nullopt;
  const std::uint32_t bits = *number;
  switch (text.size()) {
    // Spreads the digits out and doubles each: ABC becomes 0A0B0C, and times 0x11 that is AABBCC.
    case 3: return Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, (bits & 0xFF) / 255.0f);
    default: return std::nullopt;
  }
}

Color Color::FromHsv(Hsv hsv) {
  // Each channel is the same trapezoid over the six sectors of the hue, shifted by its offset. For
  // hue 0, red gets sector 5 and keeps the full value, while green gets 3 and loses the whole
  // saturation.
  const auto channel = [&](float offset) {
    const float sector = Repeat(offset + hsv.hue * 6, 6);
    return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Hsv Color::ToHsv() const {
  const float max = std::max({r, g, b});
  const float range = max - std::min({r, g, b});
  // Greys have no hue, and dividing by their range or by black's maximum would fail.
  if (range == 0 || max == 0) return {0, 0, max};
  float sector = 4 + (r - g) / range;
  if (max == g) sector = 2 + (b - r) / range;
  if (max == r) sector = (g - b) / range;
  // Reds that lean to blue have a negative sector: -0.5 wraps to about 0.92.
  return {Repeat(sector / 6, 1), range / max, max};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace vlmr
