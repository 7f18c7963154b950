/*
 * Turns size, pivot and flips into one local rectangle, which serves both the bounds and the
 * drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace vlmr {

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color) : _sprite(std::move(sprite)) {
  SetColor(color);
}

SpriteRenderer::SpriteRenderer(Vec2 size, Color color) : _size(size) { SetColor(color); }

Bounds SpriteRenderer::LocalBounds() const {
  const Rect rect = LocalRect();
  // Starts as a point and grows, since a flipped rectangle's lengths are negative.
  Bounds bounds{Vec3(rect.Min(), 0), Vec3(rect.Min(), 0)};
  bounds.Include(Vec3(rect.Max(), 0));
  return bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
  list.AddSprite(_sprite, LocalRect(), mode, 1 / _sprite.pixelsPerUnit);
}

// A flipped axis has a negative length.
Rect SpriteRenderer::LocalRect() const {
  // With width 4 and pivot 0.25, x runs from -1 to 3, or flipped from 1 to -3.
  const Vec2 size = Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  return {-size.x * _sprite.pivot.x, -size.y * _sprite.pivot.y, size.x, size.y};
}

}  // namespace vlmr
