/*
 * Builds a tilted rectangle by walking its sides: from a random start p in a random direction to
 * q, then at a right angle to r, with s closing the shape. When clipping, the first side is cut
 * before the second starts from its end, so cutting both at the close would give another
 * rectangle.
 */
#include "galleries/suprematism/rules/rect_oriented.h"

#include "core/geometry/math_helpers.h"
#include "core/helpers/extensions.h"
#include "core/helpers/hv_random.h"

namespace vlmr::Suprematism {
namespace {

constexpr float kFiveDegrees = 0.08726646f;

// Where a side ends once an edge has cut it short.
Vec2 ClippedEnd(Vec2 from, Vec2 to, Vec2 edgeFrom, Vec2 edgeTo) {
  const auto crossing = MathHelpers::FindIntersection(from, to, edgeFrom, edgeTo);
  return crossing.segmentsIntersect ? crossing.intersection : to;
}

}  // namespace

RectOriented RectOriented::CreateRandomOrientedRectWithinRect(Random& random, const Rect& rect,
                                                              Vec2 minMaxRectWidth,
                                                              Vec2 minMaxRectHeight,
                                                              Clipping clipping) {
  const float w = rect.width, h = rect.height;
  const bool clips = clipping == Clipping::ToPainting;
  Vec2 p;
  p.x = random.Float(0.1f * w, 0.9f * w);
  p.y = random.Float(0, 0.5f * h);

  const bool rightwards = p.x > w / 2;
  // On a 5 by 5 rect, p = (4, 1) sees the upper right corner at about 76 degrees, so the angle
  // lies between 5 and 71. From p = (1, 1) the upper left corner is at about 104, and the range is
  // 109 to 180.
  const float angle = rightwards
                          ? random.Float(kFiveDegrees, std::atan2(h - p.y, w - p.x) - kFiveDegrees)
                          : random.Float(std::atan2(h - p.y, -p.x) + kFiveDegrees, kPi);
  const Vec2 direction(std::cos(angle), std::sin(angle));
  Vec2 q = p + direction * HVRandom::RangeMinMax(random, minMaxRectWidth);
  if (clips) q = rightwards ? ClippedEnd(p, q, {w, h}, {w, 0}) : ClippedEnd(p, q, {0, 0}, {0, h});

  const Vec2 side = rightwards ? Extensions::PerpendicularCounterClockwise(direction)
                               : Extensions::PerpendicularClockwise(direction);
  Vec2 r = q + side * HVRandom::RangeMinMax(random, minMaxRectHeight);
  if (clips) r = ClippedEnd(q, r, {w, h}, {0, h});

  const Vec2 s = p + (r - q);
  // Leftwards the walk runs clockwise, so the corners are listed the other way round. P1 to P2 is
  // then the side drawn from minMaxRectHeight, and that is what Width() measures.
  return rightwards ? RectOriented{p, q, r, s} : RectOriented{p, s, r, q};
}

}  // namespace vlmr::Suprematism
