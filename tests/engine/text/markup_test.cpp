#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace vlmr {
namespace {

TEST(Utf8, CountsCutsAndRoundTripsByCharacter) {
  const std::string text = "é€𝄞a";
  EXPECT_EQ(Utf8Length(text), 4);
  EXPECT_EQ(Utf8Prefix(text, 3), "é€𝄞");
  EXPECT_EQ(Utf8Prefix(text, 9), text);
  EXPECT_EQ(Utf8Prefix(text, -1), "");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

TEST(Utf8, BrokenSequencesBecomeTheReplacementCharacter) {
  EXPECT_TRUE(DecodeUtf8("a\xFFz\xE2\x82") == U"a\uFFFDz\uFFFD");
  EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(Markup, TagsNestAndLastUntilClosed) {
  const auto text = ParseMarkup(
      "<b>a<i>b</b>c</i><color=#FF0000><size=50%>d<size=8>e</size>f</size></color>"
      "<line-height=200%><indent=30%>g");
  ASSERT_EQ(text.size(), 7u);
  EXPECT_TRUE(text[0].bold && !text[0].italic);
  EXPECT_TRUE(text[1].bold && text[1].italic);
  EXPECT_TRUE(!text[2].bold && text[2].italic);
  EXPECT_EQ(text[3].color, Color::Hex(0xFF0000));
  EXPECT_EQ(text[4].size.Of(20), 8);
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
  EXPECT_EQ(StripMarkup("<<b>x<br>"), "<x\n");
}

TEST(Markup, LiteralTextCannotActAsMarkup) {
  for (const std::string name : {"</b><size=900%>Zoé", "<lt>", "<br", "a>b"}) {
    EXPECT_EQ(StripMarkup("<b>" + Literal(name) + "</b>>"), name + ">");
  }
  EXPECT_EQ(ParseMarkup("<b>", {.markup = false}).size(), 3u);
}

}  // namespace
}  // namespace vlmr
