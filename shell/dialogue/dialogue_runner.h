// Runs dialogue scripts (docs/dialogue.md): it hands their lines and options to a presenter, and
// their commands to a handler, a scene object or the presenter, in that order.
//
//   auto& runner = object.Add<DialogueRunner>(variables, presenter);
//   runner.dialogueScripts = {DialogueProgram::Load("FrontDesk")};
#pragma once

#include <map>
#include <span>

#include "engine/base/signal.h"
#include "shell/dialogue/dialogue_ui_behaviour.h"
#include "shell/dialogue/in_memory_variable_storage.h"
#include "shell/dialogue/object_commands.h"

namespace vlmr {

using CommandHandler = std::function<void(const CommandParameters&)>;
// The run waits until it calls the completion, which it may do at once.
using BlockingCommandHandler = std::function<void(const CommandParameters&, DialogueCompletion)>;

class DialogueRunner final : public Component, public ILineLocalisationProvider {
 public:
  // The store must live as long as the runner.
  DialogueRunner(InMemoryVariableStorage& variableStorage, DialogueUIBehaviour& dialogueUI);

  InMemoryVariableStorage& VariableStorage() const { return *_variableStorage; }
  DialogueUIBehaviour& Presenter() const { return *_dialogueUI; }

  // Replaces the run that is going. The name is part of each line's term; an empty one keeps the
  // last.
  void StartDialogue(std::string node, const std::string& dialogueName);
  void StartDialogue(const std::string& dialogueName = {});
  // Does nothing while options are on offer.
  void ContinueDialogue();
  void SkipToNextOptions();
  // Raises no event.
  void Stop();
  // Starts again with the default variables.
  void ResetDialogue();
  bool IsDialogueRunning() const { return _machine.State() != DialogueState::Stopped; }
  std::string CurrentNodeName() const { return _machine.CurrentNodeName(); }

  void Add(const DialogueProgram& program) { _machine.AddProgram(program); }
  // For a program that this runner will be given; the runner checks its own scripts on the first
  // frame. Logs, with the file and the line, each start node and each jump that leads to no node of
  // the program, and each command that nothing would take: neither a handler, nor a scene object
  // that its second word names, nor a presenter that takes commands. Answers whether all were
  // found. A start node or a jump reported here is not reported again when a run takes it: the run
  // is then complete.
  bool CheckScript(const DialogueProgram& program, std::span<const std::string> startNodes);
  bool NodeExists(std::string_view nodeName) const { return _machine.NodeExists(nodeName); }
  // Unloads the programs; handlers and functions stay.
  void Clear() { _machine.UnloadAll(); }
  void ClearAll();

  // A name that is taken is refused with an error. "wait" is built in.
  void AddCommandHandler(const std::string& commandName, CommandHandler handler);
  void AddCommandHandler(const std::string& commandName, BlockingCommandHandler handler);
  void RemoveCommandHandler(const std::string& commandName) { _commandHandlers.erase(commandName); }
  // One without a result answers the null value.
  void AddFunction(const std::string& name, int parameterCount, DialogueFunction implementation);
  void RemoveFunction(const std::string& name) { _machine.RemoveFunction(name); }

  std::optional<std::string> GetLocalisedTextForLine(const DialogueLine& line) const override;
  std::string GetLocaTermForLine(const DialogueLine& line) const override;

  void OnFirstFrame() override;

  std::vector<DialogueProgram> dialogueScripts;  // Loaded on the first frame.
  std::string startNode = "Start";
  bool startAutomatically = true;
  Signal<const std::string&> onNodeComplete;
  Signal<> onDialogueComplete;
  // On the first frame, before the run starts, when the check of its scripts, or their compiling,
  // found a fault.
  Signal<> onScriptFault;

 private:
  void BindMachine();
  DialogueCompletion CompletionOfThisPause();
  DialogueFlow Dispatch(const std::string& command);
  void RunWait(const CommandParameters& parameters, DialogueCompletion onComplete);

  Handle<InMemoryVariableStorage> _variableStorage;
  Handle<DialogueUIBehaviour> _dialogueUI;
  DialogueMachine _machine;
  std::map<std::string, BlockingCommandHandler> _commandHandlers;
  std::string _dialogueName;
  int _pause = 0;  // Changes whenever the run moves on or stops, which voids older completions.
};

}  // namespace vlmr
