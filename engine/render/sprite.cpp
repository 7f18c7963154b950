/*
 * Makes sprites from art, bitmaps or textures, and makes altered copies of them; other holders of
 * the same sprite see no change.
 */
#include "engine/render/sprite.h"

#include "engine/render/art_library.h"
#include "engine/scene/engine.h"

namespace vlmr {

Sprite Sprite::Load(std::string_view name) { return Service<ArtLibrary>().LoadSprite(name); }

Sprite Sprite::FromBitmap(Bitmap pixels) { return FromTexture(Texture::Create(std::move(pixels))); }

Sprite Sprite::FromTexture(TexturePtr texture) {
  if (!texture) return {};
  // The other fields keep their defaults: the whole texture, a centred pivot and 100 pixels to a
  // unit, so 200 x 100 pixels measure 2 x 1.
  return {.texture = texture, .pixelSize = texture->Size()};
}

Sprite Sprite::Pack(const Bitmap& pixels) { return Service<ArtLibrary>().Pack(pixels); }

Sprite Sprite::WithPivot(Vec2 newPivot) const {
  Sprite changed = *this;
  changed.pivot = newPivot;
  return changed;
}

Sprite Sprite::WithPixelsPerUnit(float newPixelsPerUnit) const {
  Sprite changed = *this;
  changed.pixelsPerUnit = newPixelsPerUnit;
  return changed;
}

Sprite Sprite::WithBorder(SpriteBorder newBorder) const {
  Sprite changed = *this;
  changed.border = newBorder;
  return changed;
}

}  // namespace vlmr
