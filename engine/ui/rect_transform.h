// The rectangle of a UI object, anchored to its parent's. The object's local position is the pivot,
// so moving the object and setting the anchored position are two views of one thing. Every change
// takes effect at once, on inactive objects too.
//
//   RectTransform& bar = AddRect(canvas.Object(), "Bar", Docked(Edge::Top, 96));
//   AddRect(bar.Object(), "Close", Anchored(anchor::kRight, {-16, 0}, {64, 64}));
#pragma once

#include <array>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace vlmr {

class RectTransform final : public Component {
 public:
  Placement GetPlacement() const;
  RectTransform& Place(const Placement& placement);

  // Each of these sets one field of the placement and keeps the others.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 AnchorMin() const { return _placement.anchorMin; }
  Vec2 AnchorMax() const { return _placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _placement.pivot; }
  void SetPivot(Vec2 pivot);

  // In the object's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return _rect; }
  Vec2 Size() const { return _rect.Size(); }
  float Width() const { return _rect.width; }
  float Height() const { return _rect.height; }
  // These keep the anchors.
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);
  // Anchors one axis to the parent's left or top edge, at that distance from it.
  void SetInsetAndSize(Axis axis, float inset, float size);

  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;
  RectTransform* ParentRect() const;

  // LocalRect() has changed.
  Signal<> resized;

  void OnCreate() override;
  void OnEnable() override;
  void OnParentChanged() override;

 private:
  Rect ParentArea() const;
  Vec2 AnchorPoint() const;
  bool WasMovedDirectly() const;
  void Refresh() { Place(GetPlacement()); }

  Placement _placement;
  Rect _rect{-50, -50, 100, 100};
  Vec2 _anchorPoint{0, 0};  // In the parent's space.
};

// A new last child with a rectangle.
RectTransform& AddRect(SceneObject& parent, std::string name,
                       const Placement& placement = Stretched());
// The object's rectangle, which is added when it has none.
inline RectTransform& RectOf(SceneObject& object) { return object.GetOrAdd<RectTransform>(); }
inline RectTransform& RectOf(const Component& component) { return RectOf(component.Object()); }

}  // namespace vlmr
