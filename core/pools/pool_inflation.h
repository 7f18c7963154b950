// How a pool grows. It does so before it hands out its last ready object.
#pragma once

#include <algorithm>
#include <optional>

namespace vlmr {

enum class PoolInflationType { Increment, Double };

// How many objects to make before handing one out; nothing when none can be handed out.
inline std::optional<int> PoolGrowth(PoolInflationType type, int ready, int inUse) {
  if (ready >= 2) return 0;
  if (type == PoolInflationType::Increment) return 1;
  const int all = ready + std::max(inUse, 0);
  if (type == PoolInflationType::Double && all > 0) return all;
  return std::nullopt;
}

}  // namespace vlmr
