// Draws a sprite in the world, or without one a rectangle of plain colour.
//
//   object.Add<SpriteRenderer>(Sprite::Load("title/hand"));
//   object.Add<SpriteRenderer>(Vec2(4, 3), palette::kRed);
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vlmr {

class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Color color = kWhite);
  SpriteRenderer(Vec2 size, Color color);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  // The drawn size in local units: the sprite's own until one is set.
  Vec2 Size() const { return _size ? *_size : _sprite.Size(); }
  void SetSize(Vec2 size) { _size = size; }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  SpriteMode mode = SpriteMode::Simple;
  // Mirror it about the pivot.
  bool flipX = false;
  bool flipY = false;

 private:
  Rect LocalRect() const;

  Sprite _sprite;
  std::optional<Vec2> _size;
};

}  // namespace vlmr
