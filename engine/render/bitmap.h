// A picture in memory: 8-bit RGBA with straight alpha, row 0 at the bottom.
//
//   std::optional<Bitmap> picture = Bitmap::DecodePng(bytes, path);
//   if (picture) image.SetSprite(Sprite::FromBitmap(std::move(*picture)));
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vlmr {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  // Rounded by way of halves: a call of lround for each channel would show in the frame time.
  static Pixel From(Color color) {
#if defined(__SSE2__)
    // All four channels at once, as every vertex of a frame needs this.
    const __m128 clamped =
        _mm_min_ps(_mm_max_ps(_mm_setr_ps(color.r, color.g, color.b, color.a), _mm_setzero_ps()),
                   _mm_set1_ps(1));
    const __m128i doubled = _mm_cvttps_epi32(_mm_mul_ps(clamped, _mm_set1_ps(510)));
    const __m128i rounded = _mm_srli_epi32(_mm_add_epi32(doubled, _mm_set1_epi32(1)), 1);
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    const auto bytes =
        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    return std::bit_cast<Pixel>(bytes);
#else
    const auto byte = [](float v) {
      return static_cast<std::uint8_t>((static_cast<int>(Clamp01(v) * 510) + 1) / 2);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
#endif
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  // A PNG that claims a longer side is refused before any memory is set aside for it.
  static constexpr int kMaxPngSide = 4096;

  Bitmap() = default;
  explicit Bitmap(Vec2i size, Color fill = kClear);

  // Anything but a whole PNG of a sane size logs a warning with the name and answers nothing.
  static std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view name);
  // What a PNG's header claims, without a word when it is none.
  static std::optional<Vec2i> PngSize(std::string_view bytes);
  // The file's bytes; none for an empty bitmap. An opaque picture is stored without alpha.
  std::string EncodePng() const;

  Vec2i Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsEmpty() const { return _pixels.empty(); }
  bool IsOpaque() const;

  // These throw outside the picture.
  Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
  void Set(int x, int y, Pixel pixel) { _pixels[IndexOf(x, y)] = pixel; }
  void Set(int x, int y, Color color) { Set(x, y, Pixel::From(color)); }
  // Pixel (x, y) is at y * width + x.
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t IndexOf(int x, int y) const;

  Vec2i _size;
  std::vector<Pixel> _pixels;
};

}  // namespace vlmr
