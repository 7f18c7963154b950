// A value over time, given by keyframes. It is constant before the first key and after the last.
//
//   const Curve pop = Curve::Smooth({{0, 0}, {0.7f, 1.2f}, {1, 1}});
//   In a data file: {"Shape": "Smooth", "Keys": [{"Time": 0, "Value": 0, "Slope": 2}, ...]}
#pragma once

#include <vector>

#include "engine/storage/within.h"

namespace vlmr {

// Any finite number: a curve's value is finite wherever it is read, the nearest that a float holds
// where its keys would give more. Before the first key's time, or after the last's, it stays.
struct Keyframe {
  float Time = 0;
  float Value = 0;
  // Of a smooth curve, per unit of time. At 0 it comes to rest on this key.
  float Slope = 0;
  VLMR_FIELDS(Time, Value, Slope)
};
// A key whose time cannot be read has no place among the others: it is left out whole, where a
// default time would put the keys out of order.
void ReadJson(const Json& json, Keyframe& key, Reading& reading);

// How a curve gets from one key to the next.
enum class CurveShape { Smooth, Linear, Steps };
VLMR_ENUM_NAMES(CurveShape, Smooth, Linear, Steps)

struct Curve {
  CurveShape Shape = CurveShape::Smooth;
  std::vector<Keyframe> Keys;  // In order of time; two at the same time make a jump.
  VLMR_FIELDS(Shape, Keys)
  void Validate() const;

  static Curve Smooth(std::vector<Keyframe> keys) { return {CurveShape::Smooth, std::move(keys)}; }
  static Curve Linear(std::vector<Keyframe> keys) { return {CurveShape::Linear, std::move(keys)}; }
  static Curve Steps(std::vector<Keyframe> keys) { return {CurveShape::Steps, std::move(keys)}; }
  static Curve Constant(float value) { return Steps({{0, value}}); }
  // From (0, 0) to (1, 1).
  static Curve EaseInOut() { return Smooth({{0, 0}, {1, 1}}); }

  // 0 without keys.
  float Evaluate(float time) const;
  // The time of the last key.
  float Duration() const { return Keys.empty() ? 0 : float{Keys.back().Time}; }
};

}  // namespace vlmr
