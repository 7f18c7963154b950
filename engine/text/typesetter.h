// Sets one rich text. It is shaped once, and can then be measured and arranged cheaply for any box.
// A box without width never wraps, and one without height never shrinks the text for its height.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace vlmr {

class Typesetter {
 public:
  struct Glyph {
    FontChoice font;
    std::uint32_t id = 0;
    int character = 0;
    Vec2 offset;  // In ems, from its character's origin.
  };

  Typesetter(std::string_view markup, const TextStyle& style);

  std::span<const StyledCharacter> Characters() const { return _characters; }
  // Those with ink, in the order of their characters.
  std::span<const Glyph> Glyphs() const { return _glyphs; }

  // What the text takes up at its full size.
  Vec2 Measure(float boxWidth = 0);
  void Arrange(const Rect& box, TextLayout& layout);

 private:
  struct Row {
    int begin = 0, end = 0;
    float indent = 0, width = 0, height = 0;
    float size = 0;  // Of its largest character.
  };

  void Shape();
  void ShapeRun(FontChoice font, int begin, int end);
  // These take the factor by which auto-size shrinks the text.
  float SizeOf(int character, float scale) const;
  float AdvanceOf(int character, float scale) const;
  Vec2 BreakIntoRows(float boxWidth, float scale);
  int FindRowEnd(int begin, float room, float scale);
  void MeasureRow(Row& row, float scale) const;
  bool Fits(Vec2 boxSize, float scale);
  float FindScale(Vec2 boxSize);
  void PlaceRow(const Row& row, Vec2 topLeft, float scale, TextLayout& layout) const;

  TextStyle _style;
  std::vector<StyledCharacter> _characters;
  std::u32string _codes;
  std::vector<float> _advances;  // In ems.
  std::vector<Glyph> _glyphs;
  std::vector<TextWord> _words;
  std::vector<bool> _mayStartRow;  // Filled when a row first overflows.
  float _capHeight = 0;

  // Of the last breaking.
  std::vector<Row> _rows;
  bool _cutAWord = false;
};

}  // namespace vlmr
