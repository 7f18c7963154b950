// Scores a painting out of 10. It remembers how long the very first stroke took, and measures the
// effort of later ones against that.
#pragma once

#include <array>

#include "engine/base/random.h"
#include "engine/storage/record.h"

namespace vlmr::RedTree {

// Only the first three are judged.
enum class JudgingCriteria { Composition, Effort, Flow, Social_Value, Message, Integrity };
VLMR_ENUM_NAMES(JudgingCriteria, Composition, Effort, Flow, Social_Value, Message, Integrity)

struct StrokeMetrics {
  float seconds = 0;  // From the press to the release.
  float flow = 10;
};

inline constexpr int kTopScore = 10;
using Scores = std::array<int, 3>;  // By criterion.

struct Jury {
  // One draw, for the composition.
  Scores Judge(const StrokeMetrics& stroke, bool isFirstPainting, Random& random);

  int minimalScore = 7;  // For composition and effort.
  float timespanMinEffort = 1;
  float timespanMaxEffort = 20;  // Grows whenever it is beaten.

 private:
  int EffortScore(float seconds);
};

}  // namespace vlmr::RedTree
