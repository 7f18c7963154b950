/*
 * Binds the getters and setters of canvas groups and rectangles to tweens that are owned by the
 * same object.
 */
#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                       to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
  return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

// Packs both corners into one value, min in x and y, max in z and w, so that a single tween moves
// them in step. Linearly from (0, 0)-(1, 1) to (0.5, 0.5)-(0.5, 0.5), halfway is (0.25,
// 0.25)-(0.75, 0.75).
Tween TweenAnchors(RectTransform& rect, Vec2 min, Vec2 max, float seconds) {
  return TweenProperty(
      rect, [&rect] { return Vec4(rect.AnchorMin(), rect.AnchorMax()); },
      [&rect](Vec4 both) {
        rect.SetAnchors({both.x, both.y}, {both.z, both.w});
      },
      Vec4(min, max), seconds);
}

}  // namespace vlmr
