// A colour as it is shown (sRGB) with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmr {

// Hue is a fraction of the full circle, not degrees: 0 is red, 1/3 green and 2/3 blue.
struct Hsv {
  float hue = 0, saturation = 0, value = 0;  // Each from 0 to 1.
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // Bits above the lowest 24 are ignored, so alpha has to come as its own argument.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }
  // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  // The result is opaque, as Hsv carries no alpha.
  static Color FromHsv(Hsv hsv);

  // Drops alpha; a caller who needs it must put it back with WithAlpha.
  Hsv ToHsv() const;
  std::string ToHex() const;  // "#RRGGBBAA"
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The operators work on alpha too and do not clamp: white plus white has 2 in all four channels.
  // ToHex clamps when it writes.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha along with the colour; WithAlpha changes alpha alone.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  // Compares the floats exactly, so colours that differ only by rounding are unequal.
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// The museum's own colours.
namespace palette {
inline constexpr Color kWall = Color::Hex(0xF1EDE4);
inline constexpr Color kFloor = Color::Hex(0xD8CBB4);
inline constexpr Color kCanvas = Color::Hex(0xFCFBF7);
inline constexpr Color kInk = Color::Hex(0x17171A);
inline constexpr Color kRed = Color::Hex(0xD7352B);
inline constexpr Color kBlue = Color::Hex(0x1F4E9E);
inline constexpr Color kYellow = Color::Hex(0xF5C518);
inline constexpr Color kGrey = Color::Hex(0xB9B6AE);
}  // namespace palette

}  // namespace vlmr
