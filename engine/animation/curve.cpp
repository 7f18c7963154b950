#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlmr {
namespace {

// The cubic through both keys that has their slopes.
template <typename Real>
Real Hermite(const Keyframe& from, const Keyframe& to, Real t) {
  const Real span = Real{to.Time} - Real{from.Time};
  const Real bend = Real{from.Slope} * (1 - t) - Real{to.Slope} * t;
  return LerpUnclamped(Real{from.Value}, Real{to.Value}, t * t * (3 - 2 * t)) +
         t * (1 - t) * span * bend;
}

template <typename Real>
Real Between(CurveShape shape, const Keyframe& from, const Keyframe& to, float time) {
  const Real t = (Real{time} - Real{from.Time}) / (Real{to.Time} - Real{from.Time});
  return shape == CurveShape::Linear ? LerpUnclamped(Real{from.Value}, Real{to.Value}, t)
                                     : Hermite(from, to, t);
}

}  // namespace

void ReadJson(const Json& json, Keyframe& key, Reading& reading) {
  if (const Json* time = json.Find("Time")) {
    try {
      FromJson<decltype(key.Time)>(*time);
    } catch (const JsonError& error) {
      throw error.InMember("Time");
    }
  }
  ReadJson<Keyframe>(json, key, reading);
}

void Curve::Validate() const {
  Require(std::ranges::is_sorted(Keys, {}, &Keyframe::Time), "Keys", "keys in order of time");
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  const auto next =
      std::ranges::upper_bound(Keys, time, {}, [](const Keyframe& key) { return float{key.Time}; });
  if (next == Keys.begin()) return next->Value;
  const Keyframe& from = *(next - 1);
  if (next == Keys.end() || Shape == CurveShape::Steps) return from.Value;
  const float value = Between<float>(Shape, from, *next, time);
  if (std::isfinite(value)) return value;
  // Keys far apart, or values and slopes near the largest a float holds, overflow on the way:
  // in double they do not, and the value is then the nearest that a float holds.
  constexpr double kMost = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(Between<double>(Shape, from, *next, time), -kMost, kMost));
}

}  // namespace vlmr
