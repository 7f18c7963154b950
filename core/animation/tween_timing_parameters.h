// The length and ease of one movement, as a settings file gives them.
#pragma once

#include "engine/animation/ease.h"

namespace vlmr {

struct TweenTimingParameters {
  float Duration = 0;  // Seconds.
  Ease EaseType = kDefaultEase;
  VLMR_FIELDS(Duration, EaseType)
};

}  // namespace vlmr
