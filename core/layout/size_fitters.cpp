/*
 * Sizes an element by measuring others. The shared step weighs the answer of SizeToMatch against
 * the element's own preferred size, and each relative fitter supplies only that answer.
 * MyContentSizeFitter stands apart: it caps the preferred size that its base works out.
 */
#include "core/layout/size_fitters.h"

#include "engine/ui/rect_transform.h"

namespace vlmr {

namespace {

float LargestPreferredChild(const SceneObject& parent, Axis axis) {
  float largest = 0;
  for (const SceneObject* child : parent.Children()) {
    largest = std::max(largest, MeasureLayout(*child, axis).preferred);
  }
  return largest;
}

}  // namespace

void RelativeSizeFitter::HandleSelfFittingAlongAxis(Axis axis) {
  if (!_fits[axis]) return;
  RectTransform& rect = RectOf(*this);
  Placement placement = rect.GetPlacement();
  placement.anchorMax[axis] = placement.anchorMin[axis];
  // An own wish of 80 against a match of 120 gives 120, while an own wish of 150 stays 150.
  placement.sizeDelta[axis] = std::max(SizeToMatch(axis), MeasureLayout(Object(), axis).preferred);
  rect.Place(placement);
}

void RelativeSizeFitter::SetFit(Axis axis, bool fit) {
  _fits[axis] = fit;
  SetDirty();
}

float NeighbourSizeFitter::SizeToMatch(Axis axis) const {
  // The parent's children include this object too. Without a parent, the 0 leaves its own wish to
  // decide.
  return Object().Parent() ? LargestPreferredChild(*Object().Parent(), axis) : 0;
}

float ParentSizeFitter::SizeToMatch(Axis axis) const {
  if (!Object().Parent()) return 0;
  return std::max(0.0f, MeasureLayout(*Object().Parent(), axis).preferred);
}

float ChildSizeFitter::CalculateHeightOrWidth(Axis axis) const {
  return LargestPreferredChild(Object(), axis);
}

float MyContentSizeFitter::PreferredSize(Axis axis) const {
  const float preferred = ContentFitter::PreferredSize(axis);
  // A preferred width of 520 with a maxWidth of 400 becomes 400, but stays 520 while useMaxWidth
  // is off.
  if (axis == kHorizontal) return useMaxWidth ? std::min(preferred, maxWidth) : preferred;
  return useMaxHeight ? std::min(preferred, maxHeight) : preferred;
}

}  // namespace vlmr
