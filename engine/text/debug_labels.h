// Labels for debugging, on top of everything. Each shows in the frame in which it was asked for.
//
//   ShowDebugLabel(camera.WorldToScreen(cell), fmt::format("({},{})", x, y), 10);
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace vlmr {

// The text is literal, and its size is in pixels. The alignment tells which of the label's points
// lies at the screen point.
void ShowDebugLabel(Vec2 screenPoint, std::string_view text, float size = 10, Color color = kBlack,
                    TextAlign align = TextAlign::Center);

}  // namespace vlmr
