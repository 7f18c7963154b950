#include "tests/support/pixels.h"

namespace vlmr {
namespace {

bool IsNear(Pixel a, Pixel b, int tolerance) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                   std::abs(a.a - b.a)}) <= tolerance;
}

MATCHER_P2(IsNearPixel, wanted, tolerance, "") { return IsNear(arg, wanted, tolerance); }

}  // namespace

void PrintTo(Pixel pixel, std::ostream* out) { *out << pixel.ToColor().ToHex(); }

testing::Matcher<Pixel> Shows(Color color, int tolerance) {
  return IsNearPixel(Pixel::From(color), tolerance);
}

int CountPixels(const Bitmap& picture, Color color, int tolerance) {
  const Pixel wanted = Pixel::From(color);
  return static_cast<int>(
      std::count_if(picture.Pixels().begin(), picture.Pixels().end(),
                    [&](Pixel pixel) { return IsNear(pixel, wanted, tolerance); }));
}

}  // namespace vlmr
