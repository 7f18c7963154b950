/*
 * Draws a rectangle of the interface as a picture, a stretched or repeated frame, a partly filled
 * bar or an outline, as the mode says at draw time. Draw takes the rectangle from Area,
 * PictureArea narrows it to the sprite's shape where asked, and the result goes to the draw list.
 * Measure reports the sprite's natural size to the layout pass, so SetSprite marks the layout when
 * that size changes. The free functions build child objects around an image; outlines and shadows
 * stay out of layout and pointer hits.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace vlmr {

namespace {

// In the pixels of data/art/ui/shadow.svg: the width over which it fades, half of it outside.
constexpr float kShadowFade = 60;
constexpr Color kShadowColor = palette::kInk.WithAlpha(0.26f);

}  // namespace

Image::Image(Sprite sprite, Color color) : _sprite(std::move(sprite)) {
  SetColor(color);
  if (_sprite.border != SpriteBorder{}) mode = ImageMode::Sliced;
}

// The sizes are compared before the move replaces the old sprite. The mode stays as it was, even
// if the new sprite has a border.
void Image::SetSprite(Sprite sprite) {
  const bool resized = sprite.pixelSize != _sprite.pixelSize;
  _sprite = std::move(sprite);
  if (resized) MarkLayoutDirty(Object());
}

void Image::OnCreate() { _rect = RectOf(*this); }

Bounds Image::LocalBounds() const { return {{Area().Min(), 0}, {Area().Max(), 0}}; }

SizeWish Image::Measure(Axis axis) {
  // Stretched and repeated sprites fit any size, so they leave the wish to other sources.
  if (!_sprite || mode == ImageMode::Sliced || mode == ImageMode::Tiled) return {};
  return {.preferred = NativeSize()[axis]};
}

Rect Image::Area() const { return _rect ? _rect->LocalRect() : RectOf(*this).LocalRect(); }

Rect Image::PictureArea() const {
  const Rect area = Area();
  if (!preserveAspect || !_sprite) return area;
  const Vec2 scales = area.Size() / _sprite.pixelSize;
  // The smaller scale fits both ways: a 100 by 100 sprite in a 300 by 100 area has scales 3 and 1,
  // and is drawn 100 by 100 in the middle.
  return Rect::FromCenter(area.Center(), _sprite.pixelSize * std::min(scales.x, scales.y));
}

void Image::Draw(DrawList& list) {
  const Rect area = Area();
  if (area.width <= 0 || area.height <= 0) return;
  switch (mode) {
    case ImageMode::Simple: return list.AddRect(_sprite, PictureArea(), {0, 0, 1, 1}, tint);
    case ImageMode::Sliced:
      return list.AddSprite(_sprite, area, SpriteMode::Sliced, unitsPerPixel, true, tint);
    case ImageMode::Tiled:
      return list.AddSprite(_sprite, area, SpriteMode::Tiled, unitsPerPixel, true, tint);
    case ImageMode::Filled: return DrawFilled(list);
    case ImageMode::Outline: return DrawOutline(list);
  }
}

void Image::DrawFilled(DrawList& list) const {
  if (_fillAmount <= 0) return;
  Vec2 from{0, 0};
  Vec2 to{1, 1};
  if (fillOrigin == 1) {
    from[fillAxis] = 1 - _fillAmount;
  } else {
    to[fillAxis] = _fillAmount;
  }
  const Rect area = PictureArea();
  // The same fractions cut the area and the sprite, so the picture is uncovered and not squeezed.
  // A horizontal fill of 0.25 from origin 1 shows the sprite's range 0.75 to 1 in the right
  // quarter.
  const Rect part =
      Rect::FromMinMax(area.Min() + area.Size() * from, area.Min() + area.Size() * to);
  list.AddRect(_sprite, part, Rect::FromMinMax(from, to), tint);
}

// The width is a whole number of pixels, so that all four sides look the same.
void Image::DrawOutline(DrawList& list) const {
  const Rect area = Area();
  const float pixel = list.PixelSizeAt(Object().Position()) / std::abs(Object().WorldScale().x);
  if (!(pixel > 0) || outlineWidth <= 0) return;
  // With 2 units to a pixel, a width of 3 is 1.5 pixels, which rounds to 2 and gives 4 units. A
  // thin line still gets one pixel.
  const float snapped = std::max(1.0f, std::round(outlineWidth / pixel)) * pixel;
  // At most half the rectangle, or opposite sides would overlap and the height between them would
  // turn negative.
  const float width = std::min({snapped, area.width / 2, area.height / 2});
  const Vec2 far = area.Max() - width;
  const float between = area.height - 2 * width;
  // The first two sides own the corners and the others fit between them, so a translucent tint
  // does not darken where they meet.
  for (const Rect& side :
       {Rect{area.x, area.y, area.width, width}, Rect{area.x, far.y, area.width, width},
        Rect{area.x, area.y + width, width, between},
        Rect{far.x, area.y + width, width, between}}) {
    list.AddRect({}, side, {0, 0, 1, 1}, tint);
  }
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Color color) {
  return AddImage(parent, std::move(name), placement, Sprite{}, color);
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Sprite sprite,
                Color color) {
  return AddRect(parent, std::move(name), placement).Object().Add<Image>(std::move(sprite), color);
}

Image& AddOutline(SceneObject& parent, float width, Color color) {
  Image& outline = AddImage(parent, "Outline", Stretched(), color);
  outline.mode = ImageMode::Outline;
  outline.outlineWidth = width;
  outline.raycastTarget = false;
  outline.Object().Add<IgnoreLayout>();
  return outline;
}

Image& AddShadow(SceneObject& parent, float blur, float drop) {
  // A drop of 6 with a blur of 14 makes the last two margins -8 and -20, which shifts the shadow
  // without changing its size.
  Image& shadow = AddImage(parent, "Shadow", Stretched({-blur, -blur, drop - blur, -drop - blur}),
                           Sprite::Load("ui/shadow").WithBorder(kShadowFade), kShadowColor);
  // Scales the sprite's fade to twice the blur: at 14 it spans 28 units, half of them outside the
  // parent.
  shadow.unitsPerPixel = 2 * blur / kShadowFade;
  shadow.raycastTarget = false;
  shadow.Object().Add<IgnoreLayout>();
  return shadow;
}

}  // namespace vlmr
