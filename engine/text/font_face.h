// One font file: its measures, its shaping and the outlines of its glyphs. Lengths are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/distance_map.h"

namespace vlmr {

struct ShapedGlyph {
  std::uint32_t id = 0;
  int character = 0;  // Index in the shaped text.
  Vec2 offset;
  float advance = 0;
};

class FontFace {
 public:
  // A file that cannot be read is logged, and gives a face that draws nothing.
  explicit FontFace(const std::string& path);
  ~FontFace();

  bool Has(char32_t character) const;
  float CapHeight() const { return _capHeight; }
  // With kerning and marks, but without ligatures: characters appear and move one by one.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  // In pixels, from the glyph's origin.
  std::vector<OutlineSegment> Outline(std::uint32_t glyph, int pixelsPerEm) const;

 private:
  struct Libraries;

  std::unique_ptr<Libraries> _libraries;
  float _emsPerUnit = 0;
  float _capHeight = 0;
};

}  // namespace vlmr
