// Commands that a script addresses to a scene object by its name: "do Open Curtain slowly".
//
//   std::vector<ObjectCommand> DialogueCommands() override {
//     return {{"Open", "Curtain::Open", 1, [this](CommandParameters words) { Open(words[0]); }}};
//   }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "shell/dialogue/dialogue_ui_behaviour.h"

namespace vlmr {

using CommandParameters = std::vector<std::string>;

struct ObjectCommand {
  std::string name;
  std::string methodName;             // For messages.
  std::optional<int> parameterCount;  // None takes any number.
  // One of the two. The dialogue waits for a routine.
  std::function<void(CommandParameters)> action;
  std::function<Task<>(CommandParameters)> routine;
};

// For components.
class IDialogueCommands {
 public:
  virtual ~IDialogueCommands() = default;
  virtual std::vector<ObjectCommand> DialogueCommands() = 0;
};

// None when no object has taken the command.
std::optional<DialogueFlow> RunObjectCommand(const std::string& command,
                                             const DialogueCompletion& onComplete);

}  // namespace vlmr
