// Reads the level table and the words when it is first enabled in a run; enabled again, as the
// gallery is entered again, it takes what was read then, so that a slip is told once a run. It
// offers them only if both could be read; an entry whose category has no words is reported and
// given a category that has, and a category of the words that no entry names, whose words no
// auction would offer, is reported.
#pragma once

#include <optional>
#include <string>

#include "core/singletons/scene_singleton.h"
#include "galleries/red_tree/rules/draw_assignments.h"
#include "galleries/red_tree/rules/tree_game_data.h"

namespace vlmr::RedTree {

class TreeLevelDataController final : public SceneSingleton<TreeLevelDataController> {
 public:
  // Reads both files now. What is refused leaves the data as they were.
  void LoadGameData();
  void ReloadData() { LoadGameData(); }

  bool IsLoaded() const { return _loadedData.has_value(); }
  // These two throw until then.
  const TreeGameData& LoadedData() const { return _loadedData.value(); }
  std::vector<DrawAssignment> WordsOfEntry(int index) const;

  void OnEnable() override;

  std::string gameDataFileName = "LevelData/treedata.json";
  std::string wordsFileName = DrawAssignmentsAsset::kFile;
  Signal<> onLevelDataLoaded;

 private:
  std::optional<TreeGameData> _loadedData;
  DrawAssignmentsAsset _words;
};

}  // namespace vlmr::RedTree
