/*
 * Turns anchors and margins into a pivot position and a size relative to the anchored area.
 */
#include "engine/ui/placement.h"

namespace vlmr {

namespace {

Placement Inset(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Margins margins) {
  const Vec2 lower{margins.left, margins.bottom};
  const Vec2 sizeDelta{-margins.Sum(kHorizontal), -margins.Sum(kVertical)};
  // With 10 left, 30 right and a centred pivot, the size delta is -40 and the position 10 - 20 =
  // -10, which leaves exactly those gaps.
  return {anchorMin, anchorMax, pivot, lower + sizeDelta * pivot, sizeDelta};
}

}  // namespace

Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}

Placement Centered(Vec2 size, Vec2 offset) { return Anchored(anchor::kCenter, offset, size); }

Placement Stretched(Margins margins) { return Spanning({0, 0}, {1, 1}, margins); }

Placement Spanning(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
  return Inset(anchorMin, anchorMax, anchor::kCenter, margins);
}

Placement Docked(Edge edge, float thickness, Margins margins) {
  const Axis across = edge == Edge::Left || edge == Edge::Right ? kHorizontal : kVertical;
  const float side = edge == Edge::Right || edge == Edge::Top ? 1 : 0;
  Placement bar = Stretched();
  bar.anchorMin[across] = bar.anchorMax[across] = bar.pivot[across] = side;
  bar = Inset(bar.anchorMin, bar.anchorMax, bar.pivot, margins);
  // Replaces the size across the bar but keeps the position, so there only the margin at the
  // docked edge counts: a top margin of 8 puts the pivot at -8.
  bar.sizeDelta[across] = thickness;
  return bar;
}

}  // namespace vlmr
