// The tags of rich text. One that is unknown, broken, or closes nothing shows as it is written.
//
//   <b> <i>  <color=#D7352B>  <size=80%> <size=18>  <line-height=120%>  <indent=30%> <indent=12>
//
// Each lasts until its closing tag or the end. <br> is a line break and <lt> is a "<". Percentages
// are of the text's size, of its normal line height and of its box's width.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/text_style.h"

namespace vlmr {

// Markup that shows exactly the given text. Use it for whatever a player typed.
std::string Literal(std::string_view text);
// What the markup shows, without its tags.
std::string StripMarkup(std::string_view markup);

// A length as a tag gives it: a share of some whole, or a number of units.
struct TagLength {
  float share = 0;
  float units = 0;

  float Of(float whole) const { return share * whole + units; }
};

struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  TagLength size{.share = 1};
  TagLength lineHeight{.share = 1};
  TagLength indent;
};

std::vector<StyledCharacter> ParseMarkup(std::string_view markup, const TextStyle& style = {});

}  // namespace vlmr
