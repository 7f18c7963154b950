/*
 * Sets short marked-up texts in boxes of known size and checks the line breaks, positions, chosen
 * size, glyphs and words that come out. Most tests pass through Set, whose box starts at the
 * origin, then read the layout directly or as strings through Lines. The typewriter style makes
 * the expected numbers easy to count by hand.
 */
#include "engine/text/typesetter.h"

#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/text/utf8.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

// Every character is 6 wide and every line 10 high.
constexpr TextStyle kTypewriter{
    .font = Font::Story, .size = 10, .align = TextAlign::TopLeft, .lineSpacing = 1};

class TypesetterTest : public testing::Test {
 protected:
  static TextLayout Set(std::string_view markup, Vec2 box, const TextStyle& style = kTypewriter) {
    TextLayout layout;
    Typesetter(markup, style).Arrange({0, 0, box.x, box.y}, layout);
    return layout;
  }

  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    for (const TextCharacter& each : layout.characters) lines[each.line] += EncodeUtf8(each.code);
    return lines;
  }

  Engine _engine{{}};
};

TEST_F(TypesetterTest, BreaksLinesWhereAReaderExpects) {
  // A width of 43 holds seven characters (42). "one two" just fits, and the blank after it may
  // hang over the edge without pushing a word down.
  EXPECT_THAT(Lines(Set("one two three", {43, 0})), ElementsAre("one two ", "three"));
  EXPECT_THAT(Lines(Set("a<br><br>b", {0, 0})), ElementsAre("a\n", "\n", "b"));
  EXPECT_THAT(Lines(Set("well-made", {43, 0})), ElementsAre("well-", "made"));
  // The first seven characters would fit, but the mark must not start a line alone, so the word
  // moves down with it. The closing quote in the next case does the same.
  EXPECT_THAT(Lines(Set("ah déjà !", {43, 0})), ElementsAre("ah ", "déjà !"));
  EXPECT_THAT(Lines(Set("dit « oui »", {55, 0})), ElementsAre("dit ", "« oui »"));
  EXPECT_THAT(Lines(Set("abcde", {13, 0})), ElementsAre("ab", "cd", "e"));
  EXPECT_THAT(Lines(Set("ab", {1, 0})), ElementsAre("a", "b"));
  EXPECT_THAT(Lines(Set("", {50, 0})), ElementsAre(""));
}

TEST_F(TypesetterTest, AlignsLinesWithoutTheirTrailingBlanks) {
  TextStyle style = kTypewriter;
  for (const auto& [align, corner] : {std::pair{TextAlign::TopLeft, Vec2(0, 40)},
                                      {TextAlign::Center, Vec2(44, 20)},
                                      {TextAlign::BottomRight, Vec2(88, 0)}}) {
    style.align = align;
    EXPECT_LT(Distance(Set("ab  ", {100, 50}, style).lines[0].extent.Min(), corner), 0.05f);
  }
}

TEST_F(TypesetterTest, SizeIndentAndLineHeightTagsMoveTheLines) {
  const TextLayout layout = Set(
      "<size=200%>a</size><br><indent=50%>bbbb cccc</indent><br><line-height=300%>d", {100, 100});
  ASSERT_THAT(Lines(layout), ElementsAre("a\n", "bbbb ", "cccc\n", "d"));
  EXPECT_EQ(layout.lines[0].extent.height, 20);
  // The first line takes 80 to 100, so the next two end at 70 and 60. The last drops by three line
  // heights, to 30.
  EXPECT_EQ(layout.lines[2].extent.Min(), Vec2(50, 60));
  EXPECT_EQ(layout.lines[3].extent.Min(), Vec2(0, 30));
  EXPECT_EQ(layout.lines[2].firstCharacter, 7);
}

TEST_F(TypesetterTest, AutoSizeTakesTheLargestSizeThatFitsWithWholeWords) {
  TextStyle style = kTypewriter;
  style.minSize = 2;
  EXPECT_EQ(Set("abcde", {100, 100}, style).size, 10);
  // At size 10 the word is 30 wide, so a width of 15 allows half the size. Two lines need a height
  // of 20, so 8 allows size 4.
  EXPECT_NEAR(Set("abcde", {15, 100}, style).size, 5, 0.1f);
  EXPECT_NEAR(Set("a<br>b", {100, 8}, style).size, 4, 0.1f);
  EXPECT_EQ(Set("abcde", {1, 1}, style).size, 2);
}

TEST_F(TypesetterTest, ATextFitsTheBoxThatItMeasured) {
  const TextStyle style{.size = 0.37f, .letterSpacing = 0.1f};
  const char* markup = "A <b>wave</b> of <i>tall</i> lines";
  // The measured size becomes the box, so rounding in the sums must not push the last word onto a
  // second line.
  EXPECT_EQ(Set(markup, Typesetter(markup, style).Measure(), style).lines.size(), 1u);
}

TEST_F(TypesetterTest, KernsButKeepsOneGlyphForEachLetter) {
  const auto width = [](const char* text) { return Typesetter(text, {}).Measure().x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
  EXPECT_EQ(Typesetter("fi ->", {.font = Font::Signature}).Glyphs().size(), 4u);
}

TEST_F(TypesetterTest, WordsLeaveOutPunctuation) {
  std::vector<std::pair<int, int>> words;
  for (const TextWord& word : Set("<b>L’été</b>, 12 - ok!", {0, 0}).words) {
    words.emplace_back(word.firstCharacter, word.lastCharacter);
  }
  // Both ends are inclusive. The apostrophe stays inside the first word, while the comma, dash and
  // exclamation mark belong to none.
  EXPECT_THAT(words, ElementsAre(std::pair(0, 4), std::pair(7, 8), std::pair(12, 13)));
}

TEST_F(TypesetterTest, EveryFontShowsFrenchAndFallsBackOnLabel) {
  for (const char* name : {"Title", "Label", "Story", "Signature", "Veiled"}) {
    const Font font = FontNamed(name).value();
    for (const char32_t character : std::u32string_view(U"éÀçœŒ«»’…€\u202FЖ")) {
      EXPECT_TRUE(FontHasCharacter(font, character)) << name << ' ' << EncodeUtf8(character);
    }
    EXPECT_FALSE(FontHasCharacter(font, U'漢'));
  }
}

}  // namespace
}  // namespace vlmr
