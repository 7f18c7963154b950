// Checks on UI rectangles.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"

namespace vlmr {

// As layout counts: from the parent's left and top edges, with y running down.
inline Rect InsetRect(const RectTransform& rect) {
  const Rect& parent = rect.ParentRect()->LocalRect();
  const Vec2 origin{rect.Object().LocalPosition()};
  return {origin.x + rect.LocalRect().x - parent.x,
          parent.Max().y - origin.y - rect.LocalRect().Max().y, rect.Width(), rect.Height()};
}

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << fmt::format("is ({}, {}) {} x {}", arg.x, arg.y, arg.width, arg.height);
  return Distance(arg.Min(), Vec2(x, y)) < 0.05f &&
         Distance(arg.Size(), Vec2(width, height)) < 0.05f;
}

}  // namespace vlmr
