/*
 * Computes a rectangle from its placement and its parent's rectangle, and writes the pivot to the
 * object's local position. The setters end in Place(), either directly or through Refresh(), which
 * first reads back the live position so that a direct move of the object is kept. A changed
 * rectangle travels down to the children, which place themselves again in the new area.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout.h"

namespace vlmr {

Placement RectTransform::GetPlacement() const {
  Placement placement = _placement;
  placement.position = AnchoredPosition();
  return placement;
}

RectTransform& RectTransform::Place(const Placement& placement) {
  _placement = placement;
  // Recorded even when nothing moves: WasMovedDirectly() compares against the anchor point of the
  // latest placing, so a change in the parent is not mistaken for a move.
  _anchorPoint = AnchorPoint();
  const Vec3 position{_anchorPoint + _placement.position, Object().LocalPosition().z};
  if (position != Object().LocalPosition()) Object().SetLocalPosition(position);

  const Vec2 size =
      ParentArea().Size() * (_placement.anchorMax - _placement.anchorMin) + _placement.sizeDelta;
  const Rect rect{-size.x * _placement.pivot.x, -size.y * _placement.pivot.y, size.x, size.y};
  // Children depend on this rectangle and not on where it lies, so a mere move stops here, and the
  // recursion ends wherever a rectangle stays the same.
  if (rect == _rect) return *this;
  _rect = rect;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (auto* child = Object().Child(i).Get<RectTransform>()) child->Refresh();
  }
  MarkLayoutDirty(Object());
  resized.Emit();
  return *this;
}

// The stored position is preferred while it holds, so that resizing never accumulates rounding.
Vec2 RectTransform::AnchoredPosition() const {
  return WasMovedDirectly() ? Vec2(Object().LocalPosition()) - _anchorPoint : _placement.position;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Placement placement = _placement;
  placement.position = position;
  Place(placement);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _placement.sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _placement.anchorMin = min;
  _placement.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _placement.pivot = pivot;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentArea().Size() * (_placement.anchorMax - _placement.anchorMin));
}

void RectTransform::SetSize(Axis axis, float size) {
  const float anchored = _placement.anchorMax[axis] - _placement.anchorMin[axis];
  // In a parent 400 wide with anchors 0 and 1, a width of 300 becomes a size delta of -100.
  _placement.sizeDelta[axis] = size - ParentArea().Size()[axis] * anchored;
  Refresh();
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
  Placement placement = GetPlacement();
  const bool fromTop = axis == kVertical;
  placement.anchorMin[axis] = placement.anchorMax[axis] = fromTop ? 1 : 0;
  placement.sizeDelta[axis] = size;
  // A vertical inset of 10 with size 40 and pivot 0.5 gives -10 - 40 + 20 = -30: the pivot lies 30
  // below the top.
  placement.position[axis] = (fromTop ? -inset - size : inset) + size * placement.pivot[axis];
  Place(placement);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = _rect.Min();
  const Vec2 max = _rect.Max();
  return {Object().ToWorld({min, 0}), Object().ToWorld({min.x, max.y, 0}),
          Object().ToWorld({max, 0}), Object().ToWorld({max.x, min.y, 0})};
}

Vec3 RectTransform::WorldCenter() const { return Object().ToWorld({_rect.Center(), 0}); }

RectTransform* RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::OnCreate() { Refresh(); }

void RectTransform::OnEnable() { Refresh(); }

void RectTransform::OnParentChanged() {
  // An object that kept its place in the world is already where it belongs.
  if (WasMovedDirectly()) _anchorPoint = AnchorPoint();
  // An object that was not moved keeps its stored distance, now from the new parent's anchor
  // point.
  Refresh();
}

Rect RectTransform::ParentArea() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->_rect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect area = ParentArea();
  const Vec2 span = _placement.anchorMax - _placement.anchorMin;
  return area.Min() + area.Size() * (_placement.anchorMin + span * _placement.pivot);
}

bool RectTransform::WasMovedDirectly() const {
  // An exact comparison works because Place() assigned this very sum.
  return Vec2(Object().LocalPosition()) != _anchorPoint + _placement.position;
}

RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
  return parent.AddChild(std::move(name)).Add<RectTransform>().Place(placement);
}

}  // namespace vlmr
