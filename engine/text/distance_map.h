// A picture of a shape that stays sharp when scaled: each pixel holds its distance to the outline.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {

struct OutlineSegment {
  Vec2 from, to;
};

// 0.5 on the outline, rising to 1 at kSpread pixels inside it. The rows run from the bottom.
struct DistanceMap {
  static constexpr int kSpread = 3;

  // The segments form closed loops that do not overlap, and are given in pixels.
  static DistanceMap Of(std::span<const OutlineSegment> outline);

  Vec2i origin;  // Of its lower-left corner, in the outline's space.
  Vec2i size;
  std::vector<std::uint8_t> pixels;
};

}  // namespace vlmr
