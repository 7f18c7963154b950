/*
 * Checks the two layers that text passes through before it is laid out. The UTF-8 functions count,
 * cut and repair text by character, putting U+FFFD where bytes are broken. The markup parser turns
 * tags into a style for each character and leaves what it does not know as visible text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/text/utf8.h"

namespace vlmr {
namespace {

TEST(Utf8, CountsCutsAndRoundTripsByCharacter) {
  // The characters take 2, 3, 4 and 1 bytes, so the text is 10 bytes long but counts as 4.
  const std::string text = "é€𝄞a";
  EXPECT_EQ(Utf8Length(text), 4);
  EXPECT_EQ(Utf8Prefix(text, 3), "é€𝄞");
  EXPECT_EQ(Utf8Prefix(text, 9), text);
  EXPECT_EQ(Utf8Prefix(text, -1), "");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

TEST(Utf8, BrokenSequencesBecomeTheReplacementCharacter) {
  EXPECT_TRUE(DecodeUtf8("a\xFFz\xE2\x82") == U"a\uFFFDz\uFFFD");
  // D800 is a surrogate, which UTF-8 cannot encode.
  EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(Utf8, EachMaximalIllFormedSubsequenceBecomesOneReplacement) {
  struct Case {
    std::string text;
    std::string repaired;
    Utf8Repair found;
  };
  // The expected numbers are sequences, bytes and first line. In the last case F1 80 80, E1 80 and
  // C2 are each cut short and three continuation bytes stand alone: 6 sequences from 3 + 2 + 1 + 3
  // = 9 bytes.
  const Case cases[] = {
      {"é€𝄞 kept", "é€𝄞 kept", {}},
      {"rempl\xFFis", "rempl\uFFFDis", {1, 1, 1}},
      {"a\n\x80\n\xBF", "a\n\uFFFD\n\uFFFD", {2, 2, 2}},  // lone continuations
      {"a\n\n\xF0\x9F\x98", "a\n\n\uFFFD", {1, 3, 3}},    // cut short at the end
      {"\xE2\x82z", "\uFFFDz", {1, 2, 1}},                // cut short by a letter
      {"\xC0\xAF\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", {5, 5, 1}},  // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", {3, 3, 1}},                      // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", {4, 4, 1}},            // beyond U+10FFFF
      // The example of the Unicode standard.
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd",
       {6, 9, 1}},
  };
  for (const Case& each : cases) {
    // The repair works in place, so each case is copied first.
    std::string text = each.text;
    const Utf8Repair found = ReplaceIllFormedUtf8(text);
    EXPECT_EQ(text, each.repaired) << each.text;
    EXPECT_EQ(std::tie(found.sequences, found.bytes, found.firstLine),
              std::tie(each.found.sequences, each.found.bytes, each.found.firstLine))
        << each.text;
  }
  EXPECT_EQ((Utf8Repair{1, 1, 12}).Describe(),
            "1 byte that is not UTF-8, on line 12, read as U+FFFD");
  EXPECT_EQ((Utf8Repair{2, 2, 3}).Describe(),
            "2 bytes that are not UTF-8, the first on line 3, each read as U+FFFD");
  EXPECT_EQ((Utf8Repair{1, 3, 3}).Describe(),
            "3 bytes that are not UTF-8, the first on line 3, read as 1 U+FFFD");
}

TEST(Markup, TagsNestAndLastUntilClosed) {
  const auto text = ParseMarkup(
      "<b>a<i>b</b>c</i><color=#FF0000><size=50%>d<size=8>e</size>f</size></color>"
      "<line-height=200%><indent=30%>g");
  // One entry for each visible character, a to g. Closing b while i is open ends bold alone, so c
  // stays italic.
  ASSERT_EQ(text.size(), 7u);
  EXPECT_TRUE(text[0].bold && !text[0].italic);
  EXPECT_TRUE(text[1].bold && text[1].italic);
  EXPECT_TRUE(!text[2].bold && text[2].italic);
  EXPECT_EQ(text[3].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[4].size.Of(20), 8);
  // Closing the inner size brings back the outer one: 50% of 20 is 10.
  EXPECT_EQ(text[5].size.Of(20), 10);
  EXPECT_FALSE(text[6].color);
  EXPECT_EQ(text[6].lineHeight.Of(10), 20);
  EXPECT_FLOAT_EQ(text[6].indent.Of(100), 30);
}

TEST(Markup, UnknownAndBrokenTagsShowAsText) {
  for (const char* text :
       {"<u>x</u>", "a < b > c", "<b", "<>", "</b>", "</>", "<size=>", "<size=nan>", "<size=-3>",
        "<size=1e9>", "<size=12px>", "<color=#GG0000>", "<color>"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  // The first < starts no tag and stays, while the b after it is still read as one.
  EXPECT_EQ(StripMarkup("<<b>x<br>"), "<x\n");
}

TEST(Markup, LiteralTextCannotActAsMarkup) {
  // The last > belongs to no tag, so it must show after the name; the names try to close the bold,
  // open a size or leave a tag unfinished.
  for (const std::string name : {"</b><size=900%>Zoé", "<lt>", "<br", "a>b"}) {
    EXPECT_EQ(StripMarkup("<b>" + Literal(name) + "</b>>"), name + ">");
  }
  // With markup off, the three characters of the tag count as text.
  EXPECT_EQ(ParseMarkup("<b>", {.markup = false}).size(), 3u);
}

}  // namespace
}  // namespace vlmr
