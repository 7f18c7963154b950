/*
 * Reads PNGs through libpng's simplified interface into rows that run from the bottom up, and
 * checks sizes and positions before memory is touched. Reading has two steps, the header and then
 * the pixels; PngSize stops after the first, while DecodePng uses it to check the size and
 * allocate. PngImage releases libpng's state on every way out.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <bit>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/png_writer.h"

namespace vlmr {
namespace {

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }

  // Negative, because a PNG's first row is the top one.
  png_int_32 BottomUpStride() const {
    // The row length is unsigned, so it is converted before it is negated: 64 RGBA pixels give
    // -256. It depends on the format, which must be set first.
    return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this));
  }
};

}  // namespace

Bitmap::Bitmap(Vec2i size, Color fill) : _size(size) {
  if (size.x < 0 || size.y < 0) throw std::invalid_argument("A bitmap's size cannot be negative");
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, Pixel::From(fill));
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, std::string_view name) {
  const auto refuse = [name](std::string_view reason) {
    LogWarning("{} is not a usable PNG: {}", name, reason);
    return std::nullopt;
  };
  if (bytes.empty()) return refuse("it is empty");

  PngImage png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return refuse(png.message);
  }
  if (png.width > kMaxPngSide || png.height > kMaxPngSide) {
    return refuse(fmt::format("{} x {} pixels is too large", png.width, png.height));
  }
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(Vec2i(png.width, png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap._pixels.data(), png.BottomUpStride(), nullptr)) {
    return refuse(png.message);
  }
  return bitmap;
}

std::optional<Vec2i> Bitmap::PngSize(std::string_view bytes) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  return Vec2i(png.width, png.height);
}

std::string Bitmap::EncodePng() const { return PngWriter(*this).Finish(); }

// Without an early end, which lets the compiler take many pixels at a time.
bool Bitmap::IsOpaque() const {
  // A bit survives only if every pixel has it, so alphas of 255 and 254 leave 254. An empty bitmap
  // counts as opaque.
  std::uint32_t common = ~0u;
  for (const Pixel pixel : _pixels) common &= std::bit_cast<std::uint32_t>(pixel);
  return std::bit_cast<Pixel>(common).a == 255;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
  // An x beyond the width would otherwise land silently in another row.
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
    throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside the bitmap", x, y));
  }
  return static_cast<std::size_t>(y) * _size.x + x;
}

}  // namespace vlmr
