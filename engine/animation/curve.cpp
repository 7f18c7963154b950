#include "engine/animation/curve.h"

#include <algorithm>

namespace vlmr {
namespace {

// The cubic through both keys that has their slopes.
float Hermite(const Keyframe& from, const Keyframe& to, float t) {
  const float span = to.Time - from.Time;
  const float bend = from.Slope * (1 - t) - to.Slope * t;
  return LerpUnclamped(float{from.Value}, float{to.Value}, t * t * (3 - 2 * t)) +
         t * (1 - t) * span * bend;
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
  const float t = (time - from.Time) / (next->Time - from.Time);
  return Shape == CurveShape::Linear ? Lerp(float{from.Value}, float{next->Value}, t)
                                     : Hermite(from, *next, t);
}

}  // namespace vlmr
