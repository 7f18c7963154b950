// Keeps what is written on a colour readable.
#pragma once

#include "engine/base/color.h"

namespace vlmr {

constexpr bool IsLight(Color color) {
  return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.55f;
}

constexpr Color InkOn(Color ground) { return IsLight(ground) ? palette::kInk : palette::kCanvas; }

}  // namespace vlmr
