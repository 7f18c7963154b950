// For tests that look at pictures.
//
//   EXPECT_THAT(game.Screenshot().At(10, 10), Shows(palette::kRed));
#pragma once

#include <gmock/gmock.h>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace vlmr {

void PrintTo(Pixel pixel, std::ostream* out);

// Each channel may be off by the tolerance, out of 255.
testing::Matcher<Pixel> Shows(Color color, int tolerance = 2);
int CountPixels(const Bitmap& picture, Color color, int tolerance = 2);
// The pixels of the area in which the two pictures, of one size, differ by more than the tolerance.
int CountDifferences(const Bitmap& a, const Bitmap& b, const Rect& area, int tolerance = 2);
int CountDifferences(const Bitmap& a, const Bitmap& b, int tolerance = 2);

}  // namespace vlmr
