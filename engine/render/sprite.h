// A picture as renderers use it: a piece of a texture with a size and a pivot. A cheap value. The
// default one is empty, and draws as plain white.
//
//   Sprite frame = Sprite::Load("ui/frame").WithBorder(24);  // data/art/ui/frame.svg
//   Sprite photo = Sprite::FromBitmap(camera.Capture({256, 256}));
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace vlmr {

enum class SpriteMode {
  Simple,  // Stretched whole.
  Sliced,  // The border keeps its size and the rest stretches.
  Tiled,   // The border keeps its size and the rest repeats.
};

// In the picture's pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  // Read once a run. Small pictures share atlas pages. A missing file logs an error and gives
  // magenta.
  static Sprite Load(std::string_view name);
  // With a texture of its own, which goes with the last copy of the sprite.
  static Sprite FromBitmap(Bitmap pixels);
  static Sprite FromTexture(TexturePtr texture);
  // In a shared atlas page, for the rest of the run: for glyphs and other small, lasting pictures.
  static Sprite Pack(const Bitmap& pixels);

  explicit operator bool() const { return texture != nullptr; }
  // In world units; 1 x 1 when empty.
  Vec2 Size() const { return texture ? pixelSize / pixelsPerUnit : Vec2(1, 1); }

  Sprite WithPivot(Vec2 newPivot) const;
  Sprite WithPixelsPerUnit(float newPixelsPerUnit) const;
  Sprite WithBorder(SpriteBorder newBorder) const;
  Sprite WithBorder(float all) const { return WithBorder({all, all, all, all}); }

  bool operator==(const Sprite&) const = default;

  TexturePtr texture;
  Rect region{0, 0, 1, 1};  // In the texture, from 0 to 1.
  Vec2 pixelSize;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

}  // namespace vlmr
