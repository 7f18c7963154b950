// Labels on every cell of a level, as the debug settings ask.
#pragma once

#include "galleries/city_grid/rules/level_grid.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {

// For this frame.
void ShowGridDebugOverlay(const NYCLevelGrid& grid, const NYCDebugSettings& settings);

}  // namespace vlmr::DarIrovUved
