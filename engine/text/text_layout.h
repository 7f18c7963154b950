// Where each character, word and line of a text stands, in its object's own space. Indices count
// the characters that are shown: no tags, but blanks and line breaks.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vlmr {

struct TextCharacter {
  char32_t code = 0;
  bool hasInk = false;  // False for blanks and line breaks.
  int line = 0;
  Vec2 origin;  // On the baseline, at its left.
  float advance = 0;
  float size = 0;
};

// Letters and digits, with the apostrophes and hyphens between them.
struct TextWord {
  int firstCharacter = 0;
  int lastCharacter = 0;
};

struct TextLine {
  int firstCharacter = 0;
  int characterCount = 0;  // With the blanks or the break that end it.
  Rect extent;             // Without those.
  float baseline = 0;
};

struct TextLayout {
  std::vector<TextCharacter> characters;
  std::vector<TextWord> words;
  std::vector<TextLine> lines;  // From the top. An empty text has one, which is empty.
  Rect extent;
  float size = 0;  // The style's, or what auto-size made of it.
};

}  // namespace vlmr
