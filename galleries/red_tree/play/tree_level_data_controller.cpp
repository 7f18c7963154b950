#include "galleries/red_tree/play/tree_level_data_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/helpers/string_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_file.h"

namespace vlmr::RedTree {
namespace {

using StringExtensions::Joined;

// Categories ignore letter case.
bool SameCategory(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// The categories that the levels name, each once, in the order of the table.
std::vector<std::string> NamedCategories(const TreeGameData& levels) {
  std::vector<std::string> named;
  for (const TreeAuctionDetails& entry : levels.levelData) {
    const auto same = [&](const std::string& name) { return SameCategory(name, entry.Category); };
    if (std::ranges::none_of(named, same)) named.push_back(entry.Category);
  }
  return named;
}

// Whether a level names a category that the words file lacks, or the words file holds one that no
// level names, whose words no auction then offers: where one stands beside the other, which holds
// the slip cannot be known, so the level that asks is told, with what no level names added; alone,
// each is told at its place.
class CategoryCheck {
 public:
  CategoryCheck(const TreeGameData& levels, const DrawAssignmentsAsset& words,
                std::string levelsFile, std::string wordsFile)
      : _words(words),
        _levelsFile(std::move(levelsFile)),
        _wordsFile(std::move(wordsFile)),
        _categories(words.GetCategories()),
        _named(NamedCategories(levels)) {
    for (const std::string& category : _categories) {
      const auto same = [&](const std::string& name) { return SameCategory(name, category); };
      if (std::ranges::none_of(_named, same)) _unnamed.push_back(category);
    }
  }

  // An entry whose category has no words costs that category alone: it takes the default one or,
  // when that has none either, the first of the words file. That is told at its place, when it has
  // one of its own: a copy of its neighbour tells nothing, as the neighbour tells it.
  void GiveWords(TreeAuctionDetails& entry, const std::optional<std::string>& place) {
    if (_words.HasCategory(entry.Category)) return;
    const std::string fallback = TreeAuctionDetails{}.Category;
    const bool keepsDefault = _words.HasCategory(fallback);
    if (place) {
      LogError("{}: {}.Category: expected a category of {}, one of {}, found {}; {}{}", _levelsFile,
               *place, _wordsFile, Joined(_categories), Json(entry.Category).Dump(),
               keepsDefault ? "kept its default, " + fallback
                            : "replaced by " + _categories.front() + ", the first there",
               _unnamed.empty()
                   ? ""
                   : fmt::format(" ({}'s {} {} named by no level)", _wordsFile, Joined(_unnamed),
                                 _unnamed.size() == 1 ? "is" : "are"));
      _asked = true;
    }
    entry.Category = keepsDefault ? fallback : _categories.front();
  }

  // Once the levels have their words: where no level asked, each category that no level names.
  void TellTheUnnamed() const {
    if (_asked) return;
    for (const std::string& category : _unnamed) {
      std::vector<std::string> things;
      std::optional<std::size_t> first;
      for (std::size_t i = 0; i < _words.m_Assignments.size(); ++i) {
        const DrawAssignment& assignment = _words.m_Assignments[i];
        if (!SameCategory(assignment.Category, category)) continue;
        if (!first) first = i;
        things.push_back(assignment.ThingToDraw);
      }
      LogError(
          "{}: {}.Category: expected a category of {}, one of {}, found {}; {} {} offered at "
          "no auction",
          _wordsFile, _words.placesAsWritten.Item("m_Assignments", *first), _levelsFile,
          Joined(_named), Json(category).Dump(), Joined(things), things.size() == 1 ? "is" : "are");
    }
  }

 private:
  const DrawAssignmentsAsset& _words;
  const std::string _levelsFile;
  const std::string _wordsFile;
  const std::vector<std::string> _categories;
  const std::vector<std::string> _named;
  std::vector<std::string> _unnamed;
  bool _asked = false;
};

// What the run has read of the two files, the first time they were asked for.
struct TablesOfTheRun {
  std::string levelsFile, wordsFile;
  std::optional<TreeGameData> levels;
  DrawAssignmentsAsset words;

  bool Holds(std::string_view levelsName, std::string_view wordsName) const {
    return !levelsFile.empty() && levelsFile == levelsName && wordsFile == wordsName;
  }
};

}  // namespace

void TreeLevelDataController::OnEnable() {
  TablesOfTheRun& read = Service<TablesOfTheRun>();
  if (!read.Holds(gameDataFileName, wordsFileName)) {
    LoadGameData();
    read = {gameDataFileName, wordsFileName, _loadedData, _words};
    return;
  }
  if (!read.levels) return;
  _loadedData = read.levels;
  _words = read.words;
  onLevelDataLoaded.Emit();
}

void TreeLevelDataController::LoadGameData() {
  if (!DataFileExists(gameDataFileName)) return LogError("Cannot load game data!");
  auto levels = TryLoadData<TreeGameData>(gameDataFileName);
  auto words = TryLoadData<DrawAssignmentsAsset>(wordsFileName);
  if (!levels || !words) return;
  if (words->GetCategories().empty()) {
    return LogError("{}: m_Assignments: expected at least one thing to draw, found none",
                    wordsFileName);
  }
  CategoryCheck check(*levels, *words, gameDataFileName, wordsFileName);
  for (std::size_t i = 0; i < levels->levelData.size(); ++i) {
    const std::string row = fmt::format("levelData[{}]", i);
    const bool copy = levels->placesAsWritten.InACopy(row);
    check.GiveWords(levels->levelData[i], copy ? std::nullopt : std::optional(row));
  }
  check.TellTheUnnamed();
  _loadedData = std::move(levels);
  _words = std::move(*words);
  onLevelDataLoaded.Emit();
}

std::vector<DrawAssignment> TreeLevelDataController::WordsOfEntry(int index) const {
  return _words.GetAssignmentsForCategory(LoadedData().Entry(index).Category);
}

}  // namespace vlmr::RedTree
