// Random values. Levels are rebuilt from their seeds, so the number and order of each function's
// draws may never change. A pair holds a minimum in x and a maximum in y.
//
//   const float width = HVRandom::RangeMinMax(random, settings.WidthMinMax);
#pragma once

#include <iterator>
#include <span>
#include <stdexcept>

#include "engine/base/random.h"

namespace vlmr {

// For what is only shown or heard, so that it never disturbs a level. Seeded from the clock.
Random& DecorationRandom();

namespace HVRandom {

// One draw; both ends can come.
inline float RangeMinMax(Random& random, Vec2 minMax) { return random.Float(minMax.x, minMax.y); }
// One draw, which uses no output when the range is empty.
inline int RangeMinMax(Random& random, Vec2i minMax, bool includeMax) {
  return random.Int(minMax.x, WrappingAdd(minMax.y, includeMax ? 1 : 0));
}
// Three draws: x, y, z.
Vec3 RandomVector3MinMax(Random& random, Vec3 min, Vec3 max);
// Two draws. Centred on the range, with a sixth of its width as the standard deviation; not
// clamped.
float NormalDistr(Random& random, Vec2 minMax);

// One draw. The total is the sum of the weights; a draw beyond them logs an error and gives -1.
int RandomWeightedSelect(Random& random, int totalWeight, std::span<const int> weights);

// One draw: an index of a vector, array or span. An empty one throws.
template <typename List>
int IndexIn(Random& random, const List& list) {
  if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
  return random.Int(0, static_cast<int>(std::size(list)));
}

// One draw. An empty list throws.
template <typename List>
auto FromList(Random& random, const List& list) {
  return list[IndexIn(random, list)];
}

// From the end; one draw fewer than there are items.
template <typename List>
void Shuffle(Random& random, List& list) {
  for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
    const int picked = random.Int(0, n);
    using std::swap;
    swap(list[picked], list[n - 1]);
  }
}

}  // namespace HVRandom
}  // namespace vlmr
