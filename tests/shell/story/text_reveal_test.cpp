/*
 * Checks how text appears over time: typed by letter or by word, faded in, or moved by a wave. The
 * fixture puts one text on an inactive page and steps the game while it records how many
 * characters are shown. The typewriter is started by a call and can be awaited, whereas the fading
 * and the wave begin when the page is activated. Sounds are counted as well, since they have a
 * rhythm of their own.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_probe.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "shell/story/text_effects.h"
#include "shell/story/type_writer_effect.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

class TextRevealTest : public testing::Test {
 protected:
  // The limit of visible characters can be larger than the text, so it is capped by the real
  // count. Tags are not counted: the sample text has 5 characters.
  int Shown() const { return std::min(text.VisibleCharacters(), text.CharacterCount()); }

  // The counts of shown characters that follow each other.
  std::vector<int> Watch(float seconds) {
    // The list starts with the count before the first frame and grows only on a change, so 1, 2,
    // 3, 4, 5 means that no frame showed a jump or a step back.
    std::vector<int> counts{Shown()};
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      game.RunFrames();
      if (Shown() != counts.back()) counts.push_back(Shown());
    }
    return counts;
  }
  Task<> AwaitTyping(TypeWriterEffect* typer) {
    // This becomes true when the text was typed to its end and false when it was skipped or
    // destroyed. Until then it stays empty, which tells a waiter that is still held from one that
    // was let go.
    finished = co_await typer->StartTypeWriteEffectAsync();
  }

  GameDriver game;
  SceneObject& page = CreateInactiveObject("Page");
  Text& text = page.AddChild("Text").Add<Text>("He<b>ll</b>o");
  std::optional<bool> finished;
  // The waiting routines belong to this object and not to the page, so they are still there to be
  // resumed when the page is destroyed.
  Trackable reader;
};

TEST_F(TextRevealTest, TheTypeWriterKeepsItsRhythmAtEverySpeed) {
  auto& typer = text.Object().Add<TypeWriterEffect>();
  int reveals = 0;
  // A pair holds a speed and the keystroke sounds expected for the five letters. The reveal must
  // be the same for all of them, as the speed affects only the sound.
  for (const auto& [speed, keystrokes] : {std::pair{3, 3}, {4, 5}, {0, 1}, {5, 1}, {7, 3}}) {
    // Plays are counted over the whole test, so the earlier ones are subtracted.
    const int before = TimesPlayed(typer.TypewriterSFX);
    typer.keystrokeAudioSpeed = speed;
    typer.StartTypeWriteEffect();
    EXPECT_THAT(Watch(0.6f), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(TimesPlayed(typer.TypewriterSFX) - before, keystrokes) << speed;
    EXPECT_EQ(TimesPlayed(typer.TypewriterEndSFX), ++reveals);
  }
  EXPECT_TRUE(game.Log().Contains("Line break 4"));
}

TEST_F(TextRevealTest, WordByWordItRunsInRealTimeAndEndsWithThePunctuation) {
  auto& typer = text.Object().Add<TypeWriterEffect>();
  text.SetText("Oh, my hat?!");
  typer.PerWord = true;
  // With the clock at a standstill the text still has to appear, so the typing must run on
  // unscaled time.
  Time().SetScale(0);
  StartRoutine(reader, AwaitTyping(&typer));
  // The counts are "Oh" with 2, "Oh, my" with 6, "Oh, my hat" with 10, and 12 with the closing
  // "?!". Punctuation after a word arrives in the following step.
  EXPECT_THAT(Watch(0.5f), testing::ElementsAre(2, 6, 10, 12));
  EXPECT_EQ(finished, true);
}

TEST_F(TextRevealTest, WhoeverWaitsGoesOnAfterASkipOrTheEndOfTheText) {
  auto& typer = text.Object().Add<TypeWriterEffect>();
  const Routine waiting = StartRoutine(reader, typer.StartTypeWriteEffectRoutine());
  StartRoutine(reader, AwaitTyping(&typer));
  typer.SkipToEnd();
  EXPECT_THAT(Watch(0.5f), testing::ElementsAre(5));
  EXPECT_FALSE(waiting.IsRunning());
  // The exchange empties the result, so the second wait below cannot pass on the value of the
  // first.
  EXPECT_EQ(std::exchange(finished, {}), false);
  EXPECT_EQ(TimesPlayed(typer.TypewriterEndSFX), 0);

  StartRoutine(reader, AwaitTyping(&typer));
  // The typer dies in the middle of the text; whoever awaits it must be resumed with false instead
  // of waiting for good.
  page.Destroy();
  game.RunFor(0.2);
  EXPECT_EQ(finished, false);
}

TEST_F(TextRevealTest, AScrollViewFollowsTheTypingToTheLastLine) {
  ScrollView& view = AddScrollView(AddCanvas("Canvas").Object(), "View", Centered({200, 60}));
  Text& story = view.Content().Object().Add<Text>("a\nb\nc\nd\ne\nf\ng\nh");
  auto& typer = story.Object().Add<TypeWriterEffect>();
  typer.scrollRect = view;
  game.RunFrames(2);
  typer.StartTypeWriteEffect();
  // A position of 1 is the top of the text and 0 its end, so the view has to move down through the
  // middle while the lines are typed.
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);
  game.RunFor(0.9);
  EXPECT_THAT(view.NormalizedPosition(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
  game.RunFor(1.5);
  EXPECT_NEAR(view.NormalizedPosition(), 0, 0.001);
}

TEST_F(TextRevealTest, WordsFadeInOneAfterAnother) {
  text.SetText("<i>my</i> hat?!");
  auto& typer = text.Object().Add<FadeInTyper>();
  // Equal bounds take the chance out of the delay: the second word starts after 1 second. At 0.6
  // the first word, up to character 1, is complete, and "h" at index 3 is still invisible.
  typer.delayBetweenCharactersMinMax = {1, 1};
  typer.charFadeInDuration = typer.charScaleInDuration = 0.1f;
  typer.showWordsIsoLetters = true;
  page.SetActive(true);
  game.RunFor(0.6);
  EXPECT_EQ(text.CharacterAlpha(1), 1);
  EXPECT_EQ(text.CharacterAlpha(3), 0);
  EXPECT_EQ(text.CharacterScale(3), 0);
  game.RunFor(2);
  EXPECT_EQ(text.CharacterAlpha(7), 1);
  EXPECT_EQ(text.CharacterScale(7), 1);
}

TEST_F(TextRevealTest, AGrowingTextArrivesWhole) {
  // The accented letters take more than one byte in UTF-8, so a text that grew by bytes would be
  // cut inside a letter.
  text.SetText("été");
  auto& typer = text.Object().Add<FadeInTyper>();
  typer.delayBetweenCharactersMinMax = {0.2f, 0.2f};
  typer.predictSize = false;
  page.SetActive(true);
  EXPECT_THAT(Watch(1), testing::ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(text.GetText(), "été");
}

TEST_F(TextRevealTest, TheWaveRunsThroughTheTextAndStopsWhereItIs) {
  auto& wave = text.Object().Add<SineTextWave>();
  page.SetActive(true);
  game.RunFor(0.5);
  wave.SetEnabled(false);
  game.RunFor(0.3);
  // The letters keep their offsets after the wave is switched off instead of returning to the
  // line. The last letter trails the first, so it has hardly risen.
  EXPECT_NEAR(text.CharacterOffset(0).y, 0.5, 0.05);
  EXPECT_NEAR(text.CharacterOffset(4).y, 0.025, 0.02);
}

}  // namespace
}  // namespace vlmr
