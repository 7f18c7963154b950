// The options, the language choice and the information with the credits, for a scene's UI root.
//
//   const OptionPanels panels = AddOptionPanels(canvas);
//   optionsButton.clicked.Connect(panels.options, &OpenCloseAnimation::Open);
#pragma once

#include "engine/ui/open_close_animation.h"

namespace vlmr {

// Each covers the screen while it is open, and has its own way to close.
struct OptionPanels {
  OpenCloseAnimation& options;  // It leads to the other panels.
  OpenCloseAnimation& credits;
};

// All closed, as the last children of a rectangle that fills the screen. The popup goes above them.
OptionPanels AddOptionPanels(SceneObject& parent);

}  // namespace vlmr
