// The rows of the options panel, each a new last child of a column.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/widgets/hv_toggle.h"
#include "shell/options/panel.h"

namespace vlmr {

// With its "Label" at the left, which leaves that much width to the controls at the right.
SceneObject& AddLabelledRow(SceneObject& column, std::string name, std::string term,
                            float controlsWidth);
// A control of that width, that far from the right end of a row.
Placement AtRight(float width, float inset = 0);

HVToggle& AddToggleRow(SceneObject& column, const std::string& name, std::string term);

// A time that can be typed, or stepped up and down where there is no keyboard.
struct SecondsSetting {
  std::function<float()> get;
  std::function<void(std::string_view)> set;  // It may refuse the text.
  float step = 10;
};
void AddSecondsRow(SceneObject& column, std::string name, std::string term, SecondsSetting setting);

}  // namespace vlmr
