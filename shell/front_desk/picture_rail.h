// The look of the gallery picker: paintings that run along a rail, and swing on their wires.
#pragma once

#include "shell/front_desk/looping_spinner_adapter.h"

namespace vlmr {

inline constexpr float kPictureRailHeight = 400;

// Fills the parent's rectangle, and waits to the right of it.
LoopingSpinnerAdapter& AddPictureRail(SceneObject& parent);

}  // namespace vlmr
