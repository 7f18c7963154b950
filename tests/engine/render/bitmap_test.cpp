/*
 * Checks how colours are rounded to bytes and how pictures pass through PNG and back. Noise gives
 * the same picture on every call because its seed is fixed, so results can be compared with a
 * fresh copy. Damaged input must yield an empty bitmap and one warning, not a crash.
 */
#include "engine/render/bitmap.h"

#include "engine/base/random.h"
#include "engine/render/png_writer.h"
#include "tests/support/log_capture.h"
#include "tests/support/pixels.h"

namespace vlmr {
namespace {

Bitmap Noise(bool opaque) {
  Random random(3);
  Bitmap bitmap({13, 7});
  for (Pixel& pixel : bitmap.Pixels()) {
    pixel =
        Pixel::From({random.Value(), random.Value(), random.Value(), opaque ? 1 : random.Value()});
  }
  return bitmap;
}

TEST(BitmapTest, AColourBecomesTheNearestBytesInTheirRange) {
  // Half a step is rounded up.
  const auto expected = [](float v) {
    // Works in half steps: 0.5 becomes 255 halves, and (255 + 1) / 2 = 128, where 127.5 is rounded
    // up.
    return static_cast<std::uint8_t>((static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 510) + 1) / 2);
  };
  // Runs past both ends of 0 to 1, so clamping is tested too.
  for (int step = -10; step <= 530; ++step) {
    const float v = static_cast<float>(step) / 510;
    const Pixel pixel = Pixel::From({v, 1 - v, v * 3, -v});
    ASSERT_EQ(pixel, (Pixel{expected(v), expected(1 - v), expected(v * 3), expected(-v)})) << v;
  }
}

TEST(BitmapTest, APngComesBackUnchanged) {
  for (const bool opaque : {true, false}) {
    EXPECT_EQ(Bitmap::DecodePng(Noise(opaque).EncodePng(), "noise"), Noise(opaque));
  }
}

TEST(BitmapTest, APngWrittenInSlicesIsTheSameFile) {
  const Bitmap picture = Noise(true);
  PngWriter writer(picture);
  EXPECT_TRUE(writer.WriteRows(3));
  EXPECT_TRUE(writer.WriteRows(3));
  // Seven rows in slices of three: 3, 6, then the last one, and false says that none are left.
  EXPECT_FALSE(writer.WriteRows(3));
  EXPECT_EQ(writer.Finish(), picture.EncodePng());
  EXPECT_EQ(Bitmap().EncodePng(), "");
}

TEST(BitmapTest, DamagedAndHugePngsAreRefusedByName) {
  const std::string whole = Noise(true).EncodePng();
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 0x55;
  // One pixel too wide but otherwise valid, so only the size limit can refuse it.
  const std::string huge = Bitmap({Bitmap::kMaxPngSide + 1, 1}).EncodePng();

  for (const std::string& bytes : {std::string(), std::string("GIF89a"), whole.substr(0, 20),
                                   whole.substr(0, whole.size() / 2), flipped, huge}) {
    // A new capture for each input, so that each must give exactly one warning of its own.
    LogCapture log;
    EXPECT_FALSE(Bitmap::DecodePng(bytes, "wall.png"));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("wall.png")));
  }
}

}  // namespace
}  // namespace vlmr
