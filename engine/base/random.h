// The seeded generator. Saved games hold seeds, not levels, so neither its sequence nor the number
// of outputs that a draw uses may ever change. Its state is saved and restored by copy.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace vlmr {

class Random {
 public:
  explicit Random(int seed = 0) { Seed(seed); }
  void Seed(int seed);

  std::uint32_t Next();
  // In [min, max). Uses one output, or none and answers min when max <= min.
  int Int(int min, int max);
  // In [min, max]. Always uses one output.
  float Float(float min, float max);
  float Value() { return Float(0.0f, 1.0f); }
  // Uses two outputs: the angle, then the radius.
  Vec2 InsideUnitCircle();

  bool operator==(const Random&) const = default;

 private:
  std::uint64_t _state = 0;
};

}  // namespace vlmr
