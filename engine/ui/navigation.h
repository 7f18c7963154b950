// Finding the way among controls with the arrow keys. The keyboard reaches only what a finger
// could.
#pragma once

#include "engine/base/math.h"

namespace vlmr {

class Control;

// Whether a press on its middle would land on it, and not on a popup or a mask.
bool IsUncovered(const Control& control);
// The uncovered control that responds and lies most nearly in that direction on screen, if any.
Control* FindNeighbour(const Control& from, Vec2 direction);

}  // namespace vlmr
