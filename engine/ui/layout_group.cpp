/*
 * Places children in a line and reports the size that the line needs. TotalSizes adds the
 * children's sizes along the direction and takes the largest across it; Measure passes this on to
 * an outer layout, and ArrangeAlong compares it with the room there is. Nested groups thus measure
 * from the inside out, while their rectangles are set from the outside in. The list of children is
 * one buffer that is refilled by each request, so a loop over it must not ask for it again.
 */
#include "engine/ui/layout_group.h"

namespace vlmr {

std::span<RectTransform* const> LayoutGroup::LaidOutChildren() {
  _children.clear();
  for (const SceneObject* child : Object().Children()) {
    auto* rect = child->Get<RectTransform>();
    const auto* ignore = child->Get<IgnoreLayout>();
    // An IgnoreLayout that is switched off no longer keeps its object out.
    if (rect && child->IsActiveSelf() && !(ignore && ignore->IsEnabled()))
      _children.push_back(rect);
  }
  return _children;
}

void LineLayout::SetStyle(const LineStyle& style) {
  _style = style;
  SetDirty();
}

void LineLayout::SetDirection(Axis direction) {
  _direction = direction;
  SetDirty();
}

SizeWish LineLayout::Measure(Axis axis) {
  const LayoutSizes total = TotalSizes(axis);
  return {total.min, total.preferred, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
  if (axis == _direction) {
    ArrangeAlong(axis);
  } else {
    ArrangeAcross(axis);
  }
}

LayoutSizes LineLayout::SizesOf(const RectTransform& child, Axis axis) const {
  // Minimum and preferred are equal, so the child neither shrinks nor grows along the line.
  if (Sizing(axis) == ChildSize::Own) return {child.Size()[axis], child.Size()[axis], 0};
  LayoutSizes sizes = MeasureLayout(child.Object(), axis);
  if (Sizing(axis) == ChildSize::Fill) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes LineLayout::TotalSizes(Axis axis) {
  const bool along = axis == _direction;
  const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  const auto children = LaidOutChildren();
  LayoutSizes total;
  for (const RectTransform* child : children) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
             combine(total.flexible, sizes.flexible)};
  }
  float gaps = _style.padding.Sum(axis);
  // Three children at a spacing of 12 have gaps of 24. The count is unsigned, so without the check
  // for an empty group, 0 - 1 would wrap to a huge number.
  if (along && !children.empty()) gaps += _style.spacing * static_cast<float>(children.size() - 1);
  return {total.min + gaps, total.preferred + gaps, total.flexible};
}

// The share of the spare room that goes before the children.
float LineLayout::Alignment(Axis axis) const {
  // The vertical alignment is turned round because insets count from the top: an align.y of 1 puts
  // no spare room above the children.
  return axis == kHorizontal ? _style.align.x : 1 - _style.align.y;
}

void LineLayout::ArrangeAlong(Axis axis) {
  const float room = RectOf(*this).Size()[axis];
  const LayoutSizes total = TotalSizes(axis);
  const float spare = std::max(0.0f, room - total.preferred);
  // Spare room is shared by flexibility: with 100 to spare and shares of 1 and 3, two children
  // that prefer 100 get 125 and 175.
  const float sparePerShare = total.flexible > 0 ? spare / total.flexible : 0;
  // When room is short, children shrink in step: halfway between the total minimum and the total
  // preferred size, each is halfway between its own.
  const float ease = InverseLerp(total.min, total.preferred, room);

  // Flexible children use up the spare room, so alignment has nothing left to move.
  float inset = _style.padding.Leading(axis) + (total.flexible > 0 ? 0 : spare * Alignment(axis));
  for (RectTransform* child : LaidOutChildren()) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    const float size = Lerp(sizes.min, sizes.preferred, ease) + sizes.flexible * sparePerShare;
    child->SetInsetAndSize(axis, inset, size);
    inset += size + _style.spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const float room = RectOf(*this).Size()[axis] - _style.padding.Sum(axis);
  for (RectTransform* child : LaidOutChildren()) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    // In a room of 200, a child that prefers 120 gets 120 and, centred, 40 before it; a flexible
    // one gets 200.
    const float size = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
    const float inset = _style.padding.Leading(axis) + (room - size) * Alignment(axis);
    child->SetInsetAndSize(axis, inset, size);
  }
}

}  // namespace vlmr
