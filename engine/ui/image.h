// Fills its object's rectangle with a sprite, or without one with plain colour. It stops the
// pointer unless raycastTarget is off. For a texture use Sprite::FromTexture; for a shader,
// SetMaterial.
//
//   AddImage(hud, "Bar", Docked(Edge::Top, 96), palette::kInk);
//   AddImage(hud, "Logo", Centered({200, 200}), Sprite::Load("title/logo")).preserveAspect = true;
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

enum class ImageMode {
  Simple,
  Sliced,   // The sprite's border keeps its size and the rest stretches.
  Tiled,    // The sprite's border keeps its size and the rest repeats.
  Filled,   // Only the part that the fill amount covers is shown.
  Outline,  // A line of plain colour just inside the rectangle.
};

class Image : public Renderer, public HitTarget, public LayoutSource {
 public:
  // A sprite with a border starts out sliced.
  explicit Image(Sprite sprite = {}, Color color = kWhite);
  explicit Image(Color color) : Image({}, color) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  // The sprite's size in units, which is also the size that it asks of a layout.
  Vec2 NativeSize() const { return _sprite.pixelSize * unitsPerPixel; }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;
  SizeWish Measure(Axis axis) override;

  void OnCreate() override;
  void OnEnable() override { MarkLayoutDirty(Object()); }
  void OnDisable() override { MarkLayoutDirty(Object()); }

  ImageMode mode = ImageMode::Simple;
  bool preserveAspect = false;  // Simple and filled images shrink to the sprite's shape.
  float unitsPerPixel = 0.5f;   // Art is drawn at twice its size in units.
  Axis fillAxis = kHorizontal;
  int fillOrigin = 0;  // 1 fills from the right or the top, anything else from the other end.
  float outlineWidth = 3;
  Color tint = kWhite;  // A second colour factor, with which a control shows its state.

 private:
  Rect Area() const;
  Rect PictureArea() const;
  void DrawFilled(DrawList& list) const;
  void DrawOutline(DrawList& list) const;

  Sprite _sprite;
  Handle<RectTransform> _rect;
  float _fillAmount = 1;
};

// Each makes a new last child.
Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Color color);
Image& AddImage(SceneObject& parent, std::string name, const Placement& placement, Sprite sprite,
                Color color = kWhite);
// A line around the parent's rectangle. The pointer goes through.
Image& AddOutline(SceneObject& parent, float width = 3, Color color = palette::kInk);
// The soft shadow of something that hangs in the parent's rectangle; add that thing after it.
Image& AddShadow(SceneObject& parent, float blur = 14, float drop = 6);

}  // namespace vlmr
