/*
 * Finds the scene object that a command's second word names, and calls the methods its components
 * declare under the first word. Parameter counts are compared when calling, not when collecting,
 * so that a command nobody took can still report the methods that bear its name. An action runs at
 * once, while a routine is started on its component and calls the completion when it ends.
 */
#include "shell/dialogue/object_commands.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/split.h"

namespace vlmr {
namespace {

struct Target {
  Component* owner;
  ObjectCommand command;
};

std::vector<Target> FindTargets(const SceneObject& object, const std::string& name) {
  std::vector<Target> targets;
  for (const auto& component : object.Components()) {
    auto* declarer = dynamic_cast<IDialogueCommands*>(component.get());
    if (!declarer) continue;
    for (ObjectCommand& command : declarer->DialogueCommands()) {
      if (command.name == name) targets.push_back({component.get(), std::move(command)});
    }
  }
  return targets;
}

// Takes everything by value, because the coroutine still needs it after RunObjectCommand has
// returned. That includes the command itself: its routine may be a lambda that reads its captures
// while it runs.
Task<> RunThenComplete(ObjectCommand command, CommandParameters parameters,
                       DialogueCompletion onComplete) {
  co_await command.routine(std::move(parameters));
  onComplete();
}

void ReportMismatch(const ObjectCommand& command, std::size_t given) {
  LogError(
      "Method \"{}\" wants to respond to Yarn command \"{}\", but it has a different number of "
      "parameters ({}) to those provided ({}), or is not a string array!",
      command.methodName, command.name, command.parameterCount.value_or(0), given);
}

}  // namespace

// "Open Curtain slowly" looks for the object Curtain and calls its Open with {"slowly"}.
std::optional<DialogueFlow> RunObjectCommand(const std::string& command,
                                             const DialogueCompletion& onComplete) {
  const std::vector<std::string> words = SplitAtSpaces(command);
  const SceneObject* object = words.size() < 2 ? nullptr : TheWorld().FindByName(words[1]);
  if (!object) return std::nullopt;

  // An object was found, so there are at least two words and begin() + 2 is in range. With exactly
  // two, the parameters are empty.
  const CommandParameters parameters(words.begin() + 2, words.end());
  const std::vector<Target> targets = FindTargets(*object, words[0]);
  int called = 0;
  DialogueFlow flow = DialogueFlow::Continue;
  for (const auto& [owner, method] : targets) {
    if (method.parameterCount && *method.parameterCount != std::ssize(parameters)) continue;
    ++called;
    if (method.routine) {
      // One routine is enough to pause the run; an action called after it does not set this back.
      flow = DialogueFlow::Pause;
      owner->StartRoutine(RunThenComplete(method, parameters, onComplete));
    } else {
      method.action(parameters);
    }
  }
  if (called > 1) {
    LogWarning(
        "The command \"{}\" found {} targets. You should only have one - check your scripts.",
        command, called);
  }
  if (called > 0) return flow;
  // Each target here has a parameterCount, since one without would have been called above.
  for (const Target& target : targets) ReportMismatch(target.command, parameters.size());
  return std::nullopt;
}

}  // namespace vlmr
