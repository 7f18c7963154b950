#include "shell/look/contrast.h"

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/storage/record.h"

namespace vlmr {
namespace {

Color AsShown(Color color) {
  const Pixel pixel = Pixel::From(color);
  return Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

// The screen clamps a colour to 0..1, but what is written on it is chosen by the colour as read:
// a file's colour stays within that range, where the two are alike.
TEST(Contrast, InkIsChosenForTheColourAsShownWithinTheRangeOfAColour) {
  for (const Color color : {Color{0, 1, 1, 1}, Color{1, 1, 0, 1}, Color{0, 0, 0, 1}}) {
    EXPECT_EQ(InkOn(color), InkOn(AsShown(color)));
    EXPECT_EQ(FromJson<Color>(ToJson(color)), color);
  }
  // Shown as cyan, yet taken for dark: pale writing on a pale colour.
  const Color beyond{-3, 1, 1, 1};
  EXPECT_NE(InkOn(beyond), InkOn(AsShown(beyond)));
  EXPECT_THROW(FromJson<Color>(Json::Parse("[-3, 1, 1, 1]")), JsonError);
}

}  // namespace
}  // namespace vlmr
