// What the front desk's script can ask of the game. It sits beside a DialogueRunner.
//
//   visited("Node")           whether that node has been completed since this was created
//   do DontWait               the next line ends by itself once it is typed
//   do PersonalizeExperience  a moment's thought
//   do ShowGameSuggestion     spins the picker to the gallery that suits $enjoyTheMostQuestion
//   do LoadLevel SceneName    saves and leaves
#pragma once

#include <set>

#include "shell/dialogue/dialogue_runner.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class DialogueFunctions final : public Component {
 public:
  // Connect the runner's onNodeComplete to this.
  void NodeComplete(const std::string& nodeName) { _visitedNodes.insert(nodeName); }
  GalleryType DetermineGameSuggestionBasedOnQuestionary() const;

  void OnCreate() override;
  // The commands do not come back when it is enabled again.
  void OnDisable() override { UnregisterCommands(); }

 private:
  void RegisterFunctions();
  void RegisterCommands();
  void UnregisterCommands();
  void DontWait();

  Handle<DialogueRunner> _dialogueRunner;
  std::set<std::string> _visitedNodes;
  Connection _dontWait;
};

}  // namespace vlmr
