/*
 * Keeps the models and views of the levels in two lists of equal length, indexed by level. An
 * entry whose view is null counts as no level, and most methods pass over it. Showing and hiding
 * only switch the views' objects on and off; Store and Clear are what destroy them.
 */
#include "galleries/city_grid/view/levels_runtime_data.h"

#include "core/helpers/list_extensions.h"

namespace vlmr::DarIrovUved {

using ListExtensions::Contains;

std::shared_ptr<NYCLevelGrid> NYCLevelsRuntimeData::GetGridForLevelIndex(int levelIndex) const {
  // An empty entry within the list gives null too, but without the log.
  if (levelIndex >= 0 && levelIndex < Count()) return _levelModels[levelIndex];
  LogError(
      "[NYClevelsRuntimeData::GetGridForLevelIndex] Levelindex out of bounds ({}), grid doesn't "
      "exist yet?",
      levelIndex);
  return nullptr;
}

NYCGridVisual* NYCLevelsRuntimeData::ViewOf(int levelIndex) const {
  return levelIndex >= 0 && levelIndex < Count() ? _levelViews[levelIndex].Get() : nullptr;
}

void NYCLevelsRuntimeData::Store(int levelIndex, std::shared_ptr<NYCLevelGrid> grid,
                                 NYCGridVisual& view) {
  Discard(levelIndex);
  // Grows but never shrinks: storing level 5 in a list of 3 makes it 6 long, with 3 and 4 left
  // empty.
  _levelModels.resize(std::max(Count(), levelIndex + 1));
  _levelViews.resize(_levelModels.size());
  _levelModels.at(levelIndex) = std::move(grid);
  _levelViews.at(levelIndex) = view;
}

void NYCLevelsRuntimeData::Clear() {
  // Discard finds the views through the lists, so these are emptied only afterwards.
  for (int level = 0; level < Count(); ++level) Discard(level);
  _levelModels.clear();
  _levelViews.clear();
}

// Its walls and cars go back now, before the level that replaces it asks for them.
void NYCLevelsRuntimeData::Discard(int levelIndex) {
  NYCGridVisual* view = ViewOf(levelIndex);
  if (!view) return;
  view->ReturnPoolObjects();
  view->Object().SetActive(false);
  view->Object().Destroy();
}

std::vector<int> NYCLevelsRuntimeData::ShownLevels() const {
  std::vector<int> shown;
  for (int level = 0; level < Count(); ++level) {
    if (HasLevel(level) && ViewOf(level)->Object().IsActiveSelf()) shown.push_back(level);
  }
  return shown;
}

void NYCLevelsRuntimeData::HideAllLevels(std::span<const int> exceptions) {
  for (const int level : ShownLevels()) {
    if (!Contains(exceptions, level)) ViewOf(level)->Object().SetActive(false);
  }
}

void NYCLevelsRuntimeData::ShowLevels(std::span<const int> levelsToShow) {
  for (const int level : levelsToShow) {
    NYCGridVisual* view = ViewOf(level);
    if (!view) continue;
    // Redrawn before it is switched on, so that it doesn't appear with an outdated picture.
    view->RedrawCompletely();
    view->Object().SetActive(true);
  }
}

void NYCLevelsRuntimeData::ReturnPoolObjectsOnEnterLevel(int levelIndex) {
  for (int level = 0; level < Count(); ++level) {
    // On entering level 4, levels up to 2 and from 6 on give theirs back, but their views stay
    // stored.
    if (HasLevel(level) && std::abs(level - levelIndex) > 1) ViewOf(level)->ReturnPoolObjects();
  }
}

}  // namespace vlmr::DarIrovUved
