#include "engine/geometry/gradient_noise.h"

#include <cstdint>

#include "engine/base/math.h"

namespace vlmr {
namespace {

// Where a coordinate lies in the lattice, which repeats after 2^32 cells.
struct LatticePlace {
  explicit LatticePlace(double coordinate) {
    const double whole = std::floor(coordinate);
    cell = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(whole, 0x1p32)));
    offset = static_cast<float>(coordinate - whole);
  }

  // The far corner's share; flat at both ends, so that no cell's border shows.
  float Weight() const { return offset * offset * offset * (offset * (offset * 6 - 15) + 10); }

  std::uint32_t cell;
  float offset;
};

// Of length 1 / sqrt(2), which makes the noise span at most half a unit to either side.
Vec2 GradientAt(std::uint32_t x, std::uint32_t y) {
  constexpr float kLong = 0.6532815f, kShort = 0.2705981f;
  std::uint32_t hash = x * 0x9E3779B1u + y * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  hash = ((hash ^ (hash >> 13)) * 0x297A2D39u) >> 29;
  const Vec2 direction = hash & 1 ? Vec2(kLong, kShort) : Vec2(kShort, kLong);
  return direction * Vec2(hash & 2 ? -1 : 1, hash & 4 ? -1 : 1);
}

}  // namespace

float GradientNoise(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const LatticePlace column(x), row(y);
  const auto slope = [&](std::uint32_t right, std::uint32_t up) {
    return Dot(GradientAt(column.cell + right, row.cell + up),
               Vec2(column.offset, row.offset) - Vec2(right, up));
  };
  const float below = Lerp(slope(0, 0), slope(1, 0), column.Weight());
  const float above = Lerp(slope(0, 1), slope(1, 1), column.Weight());
  return Clamp01(0.5f + Lerp(below, above, row.Weight()));
}

}  // namespace vlmr
