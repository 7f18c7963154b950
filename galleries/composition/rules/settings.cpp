#include "galleries/composition/rules/settings.h"

#include "core/helpers/list_extensions.h"

namespace vlmr::CompositionRedBlueYellow {

void CompRGBDebugSettings::Validate() {
  if (Engine::Current().IsDevelopment()) return;
  StartRoom = 0;
  ShowSolution = ShowIndices = ShowGridStates = ShowOnlyPotentialActions = false;
  SkipPreLevelCommands = SkipPostLevelCommands = false;
}

int CompRGBVisualSettings::GetColorIndexForColor(const ColorVariable& color) const {
  const int index = GetColorIndexForName(color.Name());
  return index >= 0 && &GameColors[index].Variable() == &color ? index : -1;
}

int CompRGBVisualSettings::GetColorIndexForName(std::string_view name) const {
  const auto found = std::ranges::find(GameColors, name, &GameColor::Name);
  return found == GameColors.end() ? -1 : static_cast<int>(found - GameColors.begin());
}

int ColorSOSet::GetBaseColorIndex() const {
  return baseColor ? ListExtensions::IndexOf(items, baseColor) : 0;
}

}  // namespace vlmr::CompositionRedBlueYellow
