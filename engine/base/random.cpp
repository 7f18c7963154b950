#include "engine/base/random.h"

#include <cmath>

#include <pcg_random.hpp>

namespace vlmr {
namespace {

// Opens the library's generator up, so that the header needs to hold only its one changing word.
struct Generator : pcg32 {
  explicit Generator(std::uint32_t seed) : pcg32(seed, 54) {}
  using pcg32::state_;
};

}  // namespace

void Random::Seed(int seed) { _state = Generator(static_cast<std::uint32_t>(seed)).state_; }

std::uint32_t Random::Next() {
  Generator generator(0);
  generator.state_ = _state;
  const std::uint32_t output = generator();
  _state = generator.state_;
  return output;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((Next() * range) >> 32));
}

float Random::Float(float min, float max) {
  const float t = static_cast<float>(Next() >> 8) / 16777215.0f;
  const float value = min + (max - min) * t;
  if (std::isfinite(value) || !std::isfinite(min) || !std::isfinite(max)) return value;
  // Ends further apart than a float holds: the same draw, taken in double, lies between them.
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Float(0, 2 * kPi);
  const float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace vlmr
