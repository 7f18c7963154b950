// The service that makes a glyph's picture when it is first drawn, and keeps it in the sprite
// atlas. There are a few sizes of each, because a distance map loses its corners when much
// enlarged.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/text/font_face.h"

namespace vlmr {

struct GlyphPicture {
  Sprite sprite;  // Empty for a glyph without an outline.
  Rect bounds;    // In ems, from the glyph's origin.
};

class GlyphCache {
 public:
  const GlyphPicture& Get(const FontFace& face, std::uint32_t glyph, float screenPixelsPerEm);

 private:
  struct Key {
    const FontFace* face;
    std::uint32_t glyph;
    int pixelsPerEm;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, GlyphPicture, KeyHash> _pictures;
};

}  // namespace vlmr
