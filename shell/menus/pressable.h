// The manner in which things on the wall answer the pointer.
#pragma once

#include "core/buttons/button_hv_better_2d.h"

namespace vlmr {

// Its face grows a little under the mouse and gives way to a press. It sounds at the click, because
// a press may be the start of a drag.
ButtonHVBetter2D& MakePressable(SceneObject& object, SceneObject& face);

}  // namespace vlmr
