/*
 * Draws text with the real renderer and judges the screenshot by measures of its ink, not by
 * comparing pictures. The amount of ink, its centre and the number of grey or red pixels show
 * weight, place, sharpness and colour. Changes to a text show in the next measurement, while those
 * that depend on layout need frames run first.
 */
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/text/debug_labels.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// What differs from white in a screenshot.
struct Ink {
  float area = 0;  // Black counts 1 for each pixel.
  int greyPixels = 0;
  int redPixels = 0;
  Vec2 center;
};

// Darkness is taken from the green channel, which is 0 in both black and pure red, so red letters
// weigh as much as black ones. The centre is the mean of the pixel centres weighted by darkness.
Ink MeasureInk() {
  const Bitmap picture = Service<Graphics>().Screenshot();
  Ink ink;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel pixel = picture.At(x, y);
      const float darkness = 1 - pixel.g / 255.0f;
      ink.area += darkness;
      ink.center += (Vec2(x, y) + 0.5f) * darkness;
      ink.greyPixels += darkness > 0.1f && darkness < 0.9f;
      ink.redPixels += pixel.r > 240 && pixel.g < 15;
    }
  }
  // An empty picture has no ink to divide by.
  if (ink.area > 0) ink.center /= ink.area;
  return ink;
}

class TextTest : public testing::Test {
 protected:
  // One world unit is 100 pixels.
  TextTest() { CreateMainCamera(2, kWhite); }

  static Text& AddWorldText(std::string text, float size) {
    return CreateObject("Text").Add<Text>(text, TextStyle{.font = Font::Title, .size = size},
                                          kBlack);
  }

  GameDriver game{{.size = {400, 400}}};
};

TEST_F(TextTest, KeepsItsWeightItsPlaceAndASharpEdgeAtEverySize) {
  Text& text = AddWorldText("H", 4);
  // The part of a square em that the letter covers at 400 pixels; the smaller sizes must come
  // within 8% of it.
  const float share = MeasureInk().area / (400 * 400);
  for (const float pixels : {14.0f, 40.0f, 130.0f, 400.0f}) {
    text.SetFontSize(pixels / 100);
    const Ink ink = MeasureInk();
    EXPECT_NEAR(ink.area / (pixels * pixels), share, share * 0.08f) << pixels;
    EXPECT_LT(Distance(ink.center, Vec2(200, 200)), 0.5f + pixels * 0.02f) << pixels;
    EXPECT_LT(ink.greyPixels, pixels * 5) << pixels;  // The outline is about 4 ems long.
  }
}

TEST_F(TextTest, ShowsOnlyTheVisibleCharactersInTheirOwnColours) {
  Text& text = AddWorldText("H<color=#FF0000>H</color>", 1);
  const Ink both = MeasureInk();
  EXPECT_GT(both.redPixels, both.area / 3);
  text.SetVisibleCharacters(1);
  const Ink first = MeasureInk();
  EXPECT_NEAR(first.area, both.area / 2, 20);
  EXPECT_EQ(first.redPixels, 0);
  // The hidden second letter keeps its room, so the first stays left of the middle at 200.
  EXPECT_LT(first.center.x, 180);
}

TEST_F(TextTest, CharactersFadeScaleAndMoveUntilTheTextChanges) {
  Text& text = AddWorldText("H", 1);
  const Ink plain = MeasureInk();
  text.SetAlpha(0.5f);
  text.SetCharacterAlpha(0, 0.5f);
  text.SetCharacterScale(0, 2);
  text.SetCharacterOffset(0, {0, 1});
  // The text has one character, so index 7 must have no effect.
  text.SetCharacterScale(7, 2);
  const Ink changed = MeasureInk();
  // Two alphas of 0.5 leave a quarter of the darkness, and doubling the scale covers four times
  // the area, so the ink stays about the same.
  EXPECT_NEAR(changed.area, plain.area, plain.area * 0.05f);
  EXPECT_LT(Distance(changed.center, plain.center + Vec2(0, 100)), 3);
  text.SetText("I");
  EXPECT_EQ(text.CharacterScale(0), 1);
}

TEST_F(TextTest, ItsRectangleFollowsItsTextAndItSharesADrawCallWithImages) {
  SceneObject& canvas = AddCanvas("Canvas").Object();
  AddImage(canvas, "Below", Centered({300, 300}), palette::kYellow);
  // The box is 50 wide and starts with no height; the fitter supplies it from the text.
  Text& text = AddText(canvas, "Text", "one", {.size = 20, .lineSpacing = 1}, Centered({50, 0}));
  AddImage(canvas, "Above", Centered({10, 10}), palette::kRed);
  text.Object().Add<ContentFitter>().SetFit(kVertical, Fit::Preferred);
  game.RunFrames();
  text.SetText("one two six");
  game.RunFrames();
  // One word fits on each line, and three lines of 20 make 60.
  EXPECT_EQ(RectOf(text).Height(), 60);
  // Called for the drawing it causes, so that the count below belongs to a finished picture.
  MeasureInk();
  // The text lies between two images, so one draw call means that it did not break their batch.
  EXPECT_EQ(Service<Graphics>().Stats().drawCalls, 1);
}

TEST_F(TextTest, ADebugLabelLastsOneFrame) {
  ShowDebugLabel({100, 300}, "H", 20);
  EXPECT_LT(Distance(MeasureInk().center, Vec2(100, 300)), 2);
  game.RunFrames();
  // After the frames have run, the label must have left no ink at all.
  EXPECT_EQ(MeasureInk().area, 0);
}

}  // namespace
}  // namespace vlmr
