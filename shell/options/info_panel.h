// The panel about the museum: its version, its credits, its newsletter and its pages on the web.
#pragma once

#include "engine/ui/open_close_animation.h"

namespace vlmr {

class OptionMenuLogic;

OpenCloseAnimation& AddInfoPanel(SceneObject& parent, OptionMenuLogic& options);

}  // namespace vlmr
