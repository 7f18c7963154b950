// Smooth noise over the plane, with about one hill or hollow to a unit square.
#pragma once

namespace vlmr {

// In [0, 1], and always the same at the same place; 0.5 wherever both numbers are whole.
float GradientNoise(double x, double y);

}  // namespace vlmr
