/*
 * Turns an outline into a grid of bytes. Each segment first lowers the stored distance of the
 * pixels around it, then marks the rows that it crosses. Once all segments are in, Pixels sums the
 * marks from left to right; a sum other than 0 means inside, and decides the sign of the distance.
 */
#include "engine/text/distance_map.h"

#include <glm/common.hpp>

namespace vlmr {
namespace {

constexpr float kSpread = DistanceMap::kSpread;

// In its space, the centres of the pixels have whole coordinates.
class MapBuilder {
 public:
  // Every square starts at 9, the square of kSpread, so no distance exceeds the spread and Pixels
  // needs no clamp.
  explicit MapBuilder(Vec2i size)
      : _size(size), _squares(size.x * size.y, kSpread * kSpread), _crossings(_squares.size()) {}

  // Only the pixels near a segment are visited, which is what makes this quick.
  void AddDistances(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower bound avoids a division by zero when both ends coincide; the gap is then measured
    // to that one point.
    const Vec2 projection = along / std::max(Dot(along, along), 1e-12f);
    const Vec2i min = glm::max(Vec2i(glm::ceil(glm::min(from, to) - kSpread)), 0);
    const Vec2i max = glm::min(Vec2i(glm::max(from, to) + kSpread), _size - 1);
    for (int y = min.y; y <= max.y; ++y) {
      for (int x = min.x; x <= max.x; ++x) {
        const Vec2 point = Vec2(x, y) - from;
        const Vec2 gap = point - along * Clamp01(Dot(point, projection));
        float& square = _squares[y * _size.x + x];
        square = std::min(square, Dot(gap, gap));
      }
    }
  }

  // The upper end of a segment is left out, so a corner shared by two segments counts once: rows 0
  // and 1 for y from 0 to 2, and row 2 for the segment that continues upwards. A horizontal
  // segment visits no row, so the division is never by zero.
  void AddCrossings(Vec2 from, Vec2 to) {
    const float top = std::max(from.y, to.y);
    for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < top; ++y) {
      const float x = LerpUnclamped(from.x, to.x, (y - from.y) / (to.y - from.y));
      _crossings[y * _size.x + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
    }
  }

  std::vector<std::uint8_t> Pixels() const {
    std::vector<std::uint8_t> pixels(_squares.size());
    int winding = 0;  // Back at 0 by the end of every row.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      winding += _crossings[i];
      const float distance = std::sqrt(_squares[i]) / kSpread;
      // On the outline this gives 128. At full spread, 255.5 inside and 0.5 outside are cut to 255
      // and 0, so the cast stays in range.
      pixels[i] = static_cast<std::uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance));
    }
    return pixels;
  }

 private:
  Vec2i _size;
  std::vector<float> _squares;  // Of the distance to the nearest segment so far.
  std::vector<std::int8_t> _crossings;
};

}  // namespace

DistanceMap DistanceMap::Of(std::span<const OutlineSegment> outline) {
  if (outline.empty()) return {};
  Vec2 min = outline.front().from;
  Vec2 max = min;
  // Looking at the far ends is enough, because in a closed loop each segment starts where another
  // ends.
  for (const OutlineSegment& segment : outline) {
    min = glm::min(min, segment.to);
    max = glm::max(max, segment.to);
  }
  // The margin leaves room for the fading distances and keeps each crossing inside its row. An
  // outline from 0.2 to 4.6 gives origin -3 and size 11.
  const Vec2i origin = Vec2i(glm::floor(min)) - kSpread;
  const Vec2i size = Vec2i(glm::ceil(max)) + kSpread - origin;
  const Vec2 firstCentre = Vec2(origin) + 0.5f;
  MapBuilder builder(size);
  for (const auto& [from, to] : outline) {
    builder.AddDistances(from - firstCentre, to - firstCentre);
    builder.AddCrossings(from - firstCentre, to - firstCentre);
  }
  return {origin, size, builder.Pixels()};
}

}  // namespace vlmr
