// The levels generated so far, as models and views by level index. The others are empty entries.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/singletons/singleton_asset.h"
#include "galleries/city_grid/view/grid_visual.h"

namespace vlmr::DarIrovUved {

class NYCLevelsRuntimeData final : public SingletonAsset<NYCLevelsRuntimeData> {
 public:
  bool HasLevel(int levelIndex) const { return ViewOf(levelIndex) != nullptr; }
  // An index beyond the list logs an error.
  std::shared_ptr<NYCLevelGrid> GetGridForLevelIndex(int levelIndex) const;
  NYCGridVisual* ViewOf(int levelIndex) const;
  // A level that was there is destroyed.
  void Store(int levelIndex, std::shared_ptr<NYCLevelGrid> grid, NYCGridVisual& view);
  void Clear();

  std::vector<int> ShownLevels() const;
  void HideAllLevels(std::span<const int> exceptions = {});
  void ShowLevels(std::span<const int> levelsToShow);
  // Only the level and its two neighbours keep their wall lines.
  void ReturnPoolObjectsOnEnterLevel(int levelIndex);

 private:
  void Discard(int levelIndex);
  int Count() const { return static_cast<int>(_levelModels.size()); }

  std::vector<std::shared_ptr<NYCLevelGrid>> _levelModels;
  std::vector<Handle<NYCGridVisual>> _levelViews;
};

inline NYCLevelsRuntimeData& Levels() { return NYCLevelsRuntimeData::Instance(); }

}  // namespace vlmr::DarIrovUved
