#include "galleries/red_tree/play/tree_level_data_controller.h"

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr::RedTree {

void TreeLevelDataController::LoadGameData() {
  if (!DataFileExists(gameDataFileName)) return LogError("Cannot load game data!");
  auto levels = TryLoadData<TreeGameData>(gameDataFileName);
  auto words = TryLoadData<DrawAssignmentsAsset>(wordsFileName);
  if (!levels || !words) return;
  for (std::size_t i = 0; i < levels->levelData.size(); ++i) {
    const std::string& category = levels->levelData[i].Category;
    if (!words->GetAssignmentsForCategory(category).empty()) continue;
    return LogError("{}: levelData[{}].Category: expected a category of {}, found \"{}\"",
                    gameDataFileName, i, wordsFileName, category);
  }
  _loadedData = std::move(levels);
  _words = std::move(*words);
  onLevelDataLoaded.Emit();
}

std::vector<DrawAssignment> TreeLevelDataController::WordsOfEntry(int index) const {
  return _words.GetAssignmentsForCategory(LoadedData().Entry(index).Category);
}

}  // namespace vlmr::RedTree
