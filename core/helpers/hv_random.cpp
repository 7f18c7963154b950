/*
 * Shapes uniform draws into vectors, a bell curve and weighted picks, and keeps a separate
 * generator for decoration.
 */
#include "core/helpers/hv_random.h"

#include "core/helpers/date_time_helpers.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

struct Decoration {
  Random random{DateTimeHelpers::NewSeed()};
};

// The step of a float draw in [0, 1]: only a draw of exactly 1 comes closer to 1 than this.
constexpr float kSmallestDraw = 1.0f / 16777216.0f;

}  // namespace

Random& DecorationRandom() { return Service<Decoration>().random; }

Vec3 HVRandom::RandomVector3MinMax(Random& random, Vec3 min, Vec3 max) {
  // One statement for each draw fixes their order; as arguments of a call they could be evaluated
  // in any order.
  const float x = random.Float(min.x, max.x);
  const float y = random.Float(min.y, max.y);
  const float z = random.Float(min.z, max.z);
  return {x, y, z};
}

float HVRandom::NormalDistr(Random& random, Vec2 minMax) {
  const float u1 = random.Value();
  const float u2 = random.Value();
  // The Box-Muller transform makes one normal value of two uniform ones. A u1 of 1 would ask for
  // the logarithm of 0, so the floor steps in, which also keeps z within about 5.77 either way.
  const float radius = std::sqrt(-2.0f * std::log(std::max(1.0f - u1, kSmallestDraw)));
  const float z = radius * std::sin(6.2831855f * (1.0f - u2));
  const float half = (minMax.y - minMax.x) * 0.5f;
  // For 4 to 10, half is 3, so the mean is 7 and the standard deviation 1.
  return (minMax.x + half) + (half * 0.33333334f) * z;
}

int HVRandom::RandomWeightedSelect(Random& random, int totalWeight, std::span<const int> weights) {
  int rest = random.Int(0, totalWeight);
  for (int i = 0; i < std::ssize(weights); ++i) {
    // With weights 2, 3 and 5, a draw of 4 passes the first, leaves 2, and picks index 1.
    if (rest < weights[i]) return i;
    rest -= weights[i];
  }
  LogError("[RandomWeightedSelect] Shouldn't come here!, Investigate!");
  return -1;
}

}  // namespace vlmr
