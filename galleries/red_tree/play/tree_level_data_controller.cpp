#include "galleries/red_tree/play/tree_level_data_controller.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr::RedTree {
namespace {

// An entry whose category has no words costs that category alone: it takes the default one or,
// when that has none either, the first of the words file.
void GiveWords(TreeAuctionDetails& entry, const std::string& place, const std::string& wordsFile,
               const std::vector<std::string>& categories, const DrawAssignmentsAsset& words) {
  if (words.HasCategory(entry.Category)) return;
  std::string known;
  for (const std::string& category : categories)
    known.append(known.empty() ? "" : ", ") += category;
  const std::string fallback = TreeAuctionDetails{}.Category;
  const bool keepsDefault = words.HasCategory(fallback);
  LogError("{}.Category: expected a category of {}, one of {}, found {}; {}", place, wordsFile,
           known, Json(entry.Category).Dump(),
           keepsDefault ? "kept its default, " + fallback
                        : "replaced by " + categories.front() + ", the first there");
  entry.Category = keepsDefault ? fallback : categories.front();
}

}  // namespace

void TreeLevelDataController::LoadGameData() {
  if (!DataFileExists(gameDataFileName)) return LogError("Cannot load game data!");
  auto levels = TryLoadData<TreeGameData>(gameDataFileName);
  auto words = TryLoadData<DrawAssignmentsAsset>(wordsFileName);
  if (!levels || !words) return;
  const std::vector<std::string> categories = words->GetCategories();
  if (categories.empty()) {
    return LogError("{}: m_Assignments: expected at least one thing to draw, found none",
                    wordsFileName);
  }
  for (std::size_t i = 0; i < levels->levelData.size(); ++i) {
    const std::string place = fmt::format("{}: levelData[{}]", gameDataFileName, i);
    GiveWords(levels->levelData[i], place, wordsFileName, categories, *words);
  }
  _loadedData = std::move(levels);
  _words = std::move(*words);
  onLevelDataLoaded.Emit();
}

std::vector<DrawAssignment> TreeLevelDataController::WordsOfEntry(int index) const {
  return _words.GetAssignmentsForCategory(LoadedData().Entry(index).Category);
}

}  // namespace vlmr::RedTree
