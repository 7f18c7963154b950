#include "engine/animation/ease.h"

#include <array>

#include "engine/base/math.h"

namespace vlmr {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((kPull + 1) * t - kPull);
}

// Four arcs of one parabola, each twice as wide as the one before; the last ends at its top.
float Bounce(float t) {
  const float x = t * 11;
  float start = 0;
  float radius = 0.5f;
  while (radius < 4 && x > start + 2 * radius) {
    start += 2 * radius;
    radius *= 2;
  }
  return (Quad(radius) - Quad(x - start - radius)) / 16;
}

// The "In" member of each family, in the order of the enumeration.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease <= Ease::Linear || ease > Ease::InOutBounce) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace vlmr
