// The stock shapes of a movement over time. "In" starts gently, "Out" ends gently.
#pragma once

#include "engine/storage/record.h"

namespace vlmr {

// After Linear they come in families of three, always in the order In, Out, InOut.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
VLMR_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
                InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic,
                InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// What a tween uses until it is told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 up to t = 0 and exactly 1 from t = 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace vlmr
