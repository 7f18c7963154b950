/*
 * Finds the picture of a glyph by face, glyph and one of a few sizes, and on the first request
 * makes it from the outline's distance map. The map goes into the alpha of a white bitmap, which
 * is packed as a sprite.
 */
#include "engine/text/glyph_cache.h"

namespace vlmr {
namespace {

constexpr int kSmallestEm = 32;
constexpr int kLargestEm = 256;
constexpr float kMostEnlargement = 1.1f;

int ChooseEm(float screenPixelsPerEm) {
  int em = kSmallestEm;
  while (em < kLargestEm && em * kMostEnlargement < screenPixelsPerEm) em *= 2;
  return em;
}

GlyphPicture MakePicture(const FontFace& face, std::uint32_t glyph, int pixelsPerEm) {
  const DistanceMap map = DistanceMap::Of(face.Outline(glyph, pixelsPerEm));
  if (map.pixels.empty()) return {};
  Bitmap bitmap(map.size, kWhite);
  for (std::size_t i = 0; i < map.pixels.size(); ++i) bitmap.Pixels()[i].a = map.pixels[i];
  const float em = pixelsPerEm;
  return {Sprite::Pack(bitmap),
          Rect::FromMinMax(Vec2(map.origin) / em, Vec2(map.origin + map.size) / em)};
}

}  // namespace

const GlyphPicture& GlyphCache::Get(const FontFace& face, std::uint32_t glyph,
                                    float screenPixelsPerEm) {
  const Key key{&face, glyph, ChooseEm(screenPixelsPerEm)};
  const auto [entry, isNew] = _pictures.try_emplace(key);
  // An empty picture is kept too, so a blank is not traced again. References to entries survive
  // later insertions.
  if (isNew) entry->second = MakePicture(face, glyph, key.pixelsPerEm);
  return entry->second;
}

std::size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  return std::hash<const FontFace*>()(key.face) * 31 + key.glyph * 521 + key.pixelsPerEm;
}

}  // namespace vlmr
