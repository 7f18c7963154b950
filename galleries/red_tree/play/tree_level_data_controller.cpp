#include "galleries/red_tree/play/tree_level_data_controller.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr::RedTree {
namespace {

// An entry whose category has no words costs that category alone: it takes the default one or,
// when that has none either, the first of the words file. That is told at its place, when it has
// one of its own: a copy of its neighbour tells nothing, as the neighbour tells it.
void GiveWords(TreeAuctionDetails& entry, const std::optional<std::string>& place,
               const std::string& wordsFile, const std::vector<std::string>& categories,
               const DrawAssignmentsAsset& words) {
  if (words.HasCategory(entry.Category)) return;
  std::string known;
  for (const std::string& category : categories)
    known.append(known.empty() ? "" : ", ") += category;
  const std::string fallback = TreeAuctionDetails{}.Category;
  const bool keepsDefault = words.HasCategory(fallback);
  if (place) {
    LogError("{}.Category: expected a category of {}, one of {}, found {}; {}", *place, wordsFile,
             known, Json(entry.Category).Dump(),
             keepsDefault ? "kept its default, " + fallback
                          : "replaced by " + categories.front() + ", the first there");
  }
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
    const std::string row = fmt::format("levelData[{}]", i);
    const bool copy = levels->placesAsWritten.InACopy(row);
    GiveWords(levels->levelData[i],
              copy ? std::nullopt : std::optional(fmt::format("{}: {}", gameDataFileName, row)),
              wordsFileName, categories, *words);
  }
  _loadedData = std::move(levels);
  _words = std::move(*words);
  onLevelDataLoaded.Emit();
}

std::vector<DrawAssignment> TreeLevelDataController::WordsOfEntry(int index) const {
  return _words.GetAssignmentsForCategory(LoadedData().Entry(index).Category);
}

}  // namespace vlmr::RedTree
