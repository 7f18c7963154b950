// The tilted rectangle in which a group of shapes is composed.
#pragma once

#include "engine/base/random.h"

namespace vlmr::Suprematism {

// Whether a side that would leave the painting ends on its edge.
enum class Clipping { ToPainting, None };

struct RectOriented {
  // Five draws. It starts in the lower half and leans towards the nearer upper corner. Only the
  // size of `rect` counts, and the corner that closes the rectangle may lie outside it.
  static RectOriented CreateRandomOrientedRectWithinRect(Random& random, const Rect& rect,
                                                         Vec2 minMaxRectWidth,
                                                         Vec2 minMaxRectHeight,
                                                         Clipping clipping = Clipping::ToPainting);

  float Width() const { return Distance(P1, P2); }
  float Height() const { return Distance(P2, P3); }
  float Angle() const { return std::atan2(P2.y - P1.y, P2.x - P1.x); }  // Radians.
  // As if it were not tilted.
  Vec2 Center() const { return P1 + Vec2(Width(), Height()) / 2.0f; }

  Vec2 P1, P2, P3, P4;  // Counter-clockwise.
};

}  // namespace vlmr::Suprematism
