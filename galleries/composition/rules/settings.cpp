/*
 * Clears debug switches outside a development build, puts badly ordered depths back to their
 * defaults, and finds a colour's index in the palette, where -1 stands for a colour that is not
 * there.
 */
#include "galleries/composition/rules/settings.h"

#include <cmath>

#include "core/helpers/list_extensions.h"

namespace vlmr::CompositionRedBlueYellow {

void CompRGBDebugSettings::Validate() {
  if (Engine::Current().IsDevelopment()) return;
  StartRoom = 0;
  // Not a plain return to the defaults: ShowOnlyPotentialActions starts as true.
  ShowSolution = ShowIndices = ShowGridStates = ShowOnlyPotentialActions = false;
  SkipPreLevelCommands = SkipPostLevelCommands = false;
}

void CompRGBVisualSetupData::Validate() {
  const bool inOrder = LinePosZ >= kFrameZ + kLeastDepthGap && FillerPlaneZPos >= LinePosZ &&
                       PlaneZPos >= FillerPlaneZPos + kLeastDepthGap && PlaneZPos <= kCanvasZ;
  if (inOrder) return;
  // The three go back together, since one kept beside two defaults could still break the order.
  // Two are assigned here; LinePosZ is the field that Require is given by name.
  const CompRGBVisualSetupData defaults;
  PlaneZPos = defaults.PlaneZPos;
  FillerPlaneZPos = defaults.FillerPlaneZPos;
  Require(false, "LinePosZ",
          fmt::format("depths from the frame at {} to the canvas at {}: the lines, then the fill "
                      "and the planes, each 1/{} or more behind the one before (the three keep "
                      "their defaults)",
                      kFrameZ, kCanvasZ, std::lround(1 / kLeastDepthGap)));
}

int CompRGBVisualSettings::GetColorIndexForColor(const ColorVariable& color) const {
  const int index = GetColorIndexForName(color.Name());
  return index >= 0 && &GameColors[index].Variable() == &color ? index : -1;
}

int CompRGBVisualSettings::GetColorIndexForName(std::string_view name) const {
  // If a name is listed twice, the first entry wins.
  const auto found = std::ranges::find(GameColors, name, &GameColor::Name);
  return found == GameColors.end() ? -1 : static_cast<int>(found - GameColors.begin());
}

int ColorSOSet::GetBaseColorIndex() const {
  return baseColor ? ListExtensions::IndexOf(items, baseColor) : 0;
}

}  // namespace vlmr::CompositionRedBlueYellow
