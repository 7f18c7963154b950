/*
 * Compares pixels by their channels, alpha included, for a matcher on one pixel and for counts
 * over pictures.
 */
#include "tests/support/pixels.h"

namespace vlmr {
namespace {

// The worst channel decides: with a tolerance of 2, 200 against 202 is near and 200 against 203 is
// not.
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

int CountDifferences(const Bitmap& a, const Bitmap& b, const Rect& area, int tolerance) {
  EXPECT_EQ(a.Size(), b.Size());
  // Rounds inwards, so that only whole pixels of the area count: from 1.2 to 4.8 it compares
  // pixels 2 and 3. The bounds are also cut to both pictures, since a failed EXPECT_EQ does not
  // stop the loops.
  const Vec2i least = glm::max(Vec2i(glm::ceil(area.Min())), Vec2i(0));
  const Vec2i most = glm::min(Vec2i(glm::floor(area.Max())), glm::min(a.Size(), b.Size()));
  int count = 0;
  for (int y = least.y; y < most.y; ++y) {
    for (int x = least.x; x < most.x; ++x) count += !IsNear(a.At(x, y), b.At(x, y), tolerance);
  }
  return count;
}

int CountDifferences(const Bitmap& a, const Bitmap& b, int tolerance) {
  return CountDifferences(a, b, Rect::FromMinMax({0, 0}, Vec2(a.Size())), tolerance);
}

}  // namespace vlmr
