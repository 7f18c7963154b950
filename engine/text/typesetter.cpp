/*
 * Turns marked-up text into glyphs and advances in ems, which no box or auto-size changes, and
 * then into rows and positions for a given box. The constructor does the first part once. Measure
 * and Arrange do the second through BreakIntoRows, which overwrites the rows of the breaking
 * before, so whoever reads _rows must first break the text at the scale it wants. One index names
 * the same character in _characters, _codes, _advances and the finished layout.
 */
#include "engine/text/typesetter.h"

#include <limits>

#include "engine/scene/engine.h"
#include "engine/text/boundaries.h"

namespace vlmr {
namespace {

// Lets a text fit a box that was sized from its own measure, whatever the rounding.
constexpr float kTolerance = 1.0005f;
constexpr int kAutoSizeSteps = 8;

// The share of the spare room that lies to the left of a line, and above the text.
Vec2 SpareShare(TextAlign align) {
  // Rests on the order of TextAlign, three to a row: Right is 5, so column 2 and row 1, which
  // gives (1, 0.5).
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5f;
}

float RoomIn(float length) {
  return length > 0 ? length * kTolerance : std::numeric_limits<float>::infinity();
}

}  // namespace

Typesetter::Typesetter(std::string_view markup, const TextStyle& style)
    : _style(style), _characters(ParseMarkup(markup, style)), _advances(_characters.size()) {
  for (const StyledCharacter& character : _characters) _codes += character.code;
  _words = FindWords(_codes);
  Shape();
}

void Typesetter::Shape() {
  FontLibrary& library = Service<FontLibrary>();
  // Taken from the style's own font, so that a tag or a fallback font does not move the baseline.
  _capHeight = library.Choose(_style.font, _style.bold, _style.italic).face->CapHeight();
  const auto fontAt = [&](int index) {
    const StyledCharacter& character = _characters[index];
    return library.ChooseFor(character.code, _style.font, character.bold, character.italic);
  };
  for (int begin = 0, end = 0; begin < std::ssize(_codes); begin = end) {
    const FontChoice font = fontAt(begin);
    while (end < std::ssize(_codes) && fontAt(end) == font) ++end;
    ShapeRun(font, begin, end);
  }
}

void Typesetter::ShapeRun(FontChoice font, int begin, int end) {
  for (const ShapedGlyph& glyph : font.face->Shape(_codes.substr(begin, end - begin))) {
    const int character = begin + glyph.character;
    if (_codes[character] < U' ') continue;
    if (!IsBlank(_codes[character])) {
      // A character may have several glyphs. Each starts where the advances of those before it
      // end: after one of 0.6, an offset of -0.3 becomes 0.3.
      _glyphs.push_back({font, glyph.id, character, glyph.offset + Vec2(_advances[character], 0)});
    }
    _advances[character] += glyph.advance;
  }
}

float Typesetter::SizeOf(int character, float scale) const {
  return _characters[character].size.Of(_style.size) * scale;
}

float Typesetter::AdvanceOf(int character, float scale) const {
  const float ems = _advances[character];
  return ems == 0 ? 0 : (ems + _style.letterSpacing) * SizeOf(character, scale);
}

Vec2 Typesetter::Measure(float boxWidth) { return BreakIntoRows(boxWidth, 1); }

Vec2 Typesetter::BreakIntoRows(float boxWidth, float scale) {
  _rows.clear();
  _cutAWord = false;
  if (_codes.empty()) {
    const float size = _style.size * scale;
    return {0, _rows.emplace_back(Row{.height = size * _style.lineSpacing, .size = size}).height};
  }
  Vec2 total;
  for (int begin = 0; begin < std::ssize(_codes); begin = _rows.back().end) {
    // The row's first character sets the indent. At 30% in a box of 200 it is 60, which leaves
    // room for 140.1.
    Row row{.begin = begin, .indent = _characters[begin].indent.Of(std::max(boxWidth, 0.0f))};
    row.end = FindRowEnd(begin, RoomIn(_style.wrap ? boxWidth : 0) - row.indent, scale);
    MeasureRow(row, scale);
    total = {std::max(total.x, row.indent + row.width), total.y + row.height};
    _rows.push_back(row);
  }
  return total;
}

int Typesetter::FindRowEnd(int begin, float room, float scale) {
  float width = 0;
  for (int i = begin; i < std::ssize(_codes); ++i) {
    if (_codes[i] == U'\n') return i + 1;
    width += AdvanceOf(i, scale);
    const bool overflows = width - _style.letterSpacing * SizeOf(i, scale) > room;
    // The first character is taken even when it is too wide, or a narrow box would give empty rows
    // without end. Blanks may hang over the edge.
    if (!overflows || i == begin || IsBlank(_codes[i])) continue;

    if (_mayStartRow.empty()) _mayStartRow = Service<LineBreakRules>().FindOpportunities(_codes);
    for (int start = i; start > begin; --start) {
      if (_mayStartRow[start]) return start;
    }
    // Tells Fits that this scale is too large, even if the rows themselves are narrow enough.
    _cutAWord = true;
    return i;
  }
  return static_cast<int>(_codes.size());
}

void Typesetter::MeasureRow(Row& row, float scale) const {
  // Blanks at the end do not count, but a row of nothing else keeps its first, which gives it a
  // height.
  int last = row.end - 1;
  while (last > row.begin && IsBlank(_codes[last])) --last;
  for (int i = row.begin; i <= last; ++i) {
    const float size = SizeOf(i, scale);
    const TagLength& lineHeight = _characters[i].lineHeight;
    row.size = std::max(row.size, size);
    row.height = std::max(row.height,
                          lineHeight.share * size * _style.lineSpacing + lineHeight.units * scale);
    row.width += AdvanceOf(i, scale);
  }
  row.width = IsBlank(_codes[last]) ? 0 : row.width - _style.letterSpacing * SizeOf(last, scale);
}

bool Typesetter::Fits(Vec2 boxSize, float scale) {
  const Vec2 size = BreakIntoRows(boxSize.x, scale);
  return !_cutAWord && size.x <= RoomIn(boxSize.x) && size.y <= RoomIn(boxSize.y);
}

float Typesetter::FindScale(Vec2 boxSize) {
  if (_style.minSize <= 0 || _style.minSize >= _style.size || Fits(boxSize, 1)) return 1;
  // The smallest size is never tried, so the text can still overflow at it.
  float fitting = _style.minSize / _style.size;
  float tooLarge = 1;
  for (int step = 0; step < kAutoSizeSteps; ++step) {
    // The geometric middle narrows the range by equal ratios: between 6 and 24, the first size
    // tried is 12.
    const float middle = std::sqrt(fitting * tooLarge);
    (Fits(boxSize, middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void Typesetter::Arrange(const Rect& box, TextLayout& layout) {
  const float scale = FindScale(box.Size());
  // Broken again, because the search leaves behind the rows of its last try.
  const float height = BreakIntoRows(box.width, scale).y;
  const Vec2 spare = SpareShare(_style.align);
  layout.characters.clear();
  layout.lines.clear();
  layout.words = _words;
  layout.size = _style.size * scale;

  float top = box.Max().y - (box.height - height) * spare.y;
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  for (const Row& row : _rows) {
    // The indent stays on the left in every alignment. With a width of 200, an indent of 30 and a
    // centred row of 100, 70 is to spare and the row starts 65 from the box's left edge.
    const float left = box.x + row.indent + (box.width - row.indent - row.width) * spare.x;
    PlaceRow(row, {left, top}, scale, layout);
    top -= row.height;
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + row.width);
  }
  layout.extent = {minX, top, maxX - minX, height};
}

void Typesetter::PlaceRow(const Row& row, Vec2 topLeft, float scale, TextLayout& layout) const {
  // Centres the capitals in the row. With a height of 26 and capitals of 14, the baseline lies 20
  // below the top, which leaves 6 above them and 6 below.
  Vec2 pen(topLeft.x, topLeft.y - (row.height + _capHeight * row.size) / 2);
  for (int i = row.begin; i < row.end; ++i) {
    layout.characters.push_back({.code = _codes[i],
                                 .hasInk = !IsBlank(_codes[i]),
                                 .line = static_cast<int>(layout.lines.size()),
                                 .origin = pen,
                                 .advance = AdvanceOf(i, scale),
                                 .size = SizeOf(i, scale)});
    pen.x += layout.characters.back().advance;
  }
  layout.lines.push_back({.firstCharacter = row.begin,
                          .characterCount = row.end - row.begin,
                          .extent = {topLeft.x, topLeft.y - row.height, row.width, row.height},
                          .baseline = pen.y});
}

}  // namespace vlmr
