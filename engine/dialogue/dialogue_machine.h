// Runs dialogue programs, delivering lines, options and commands one at a time.
//
//   machine.onLine = [this](const DialogueLine& line) { Show(line.id); return DialogueFlow::Pause;
//   }; machine.AddProgram(DialogueProgram::Load("FrontDesk")); machine.SetNode("Start");
//   machine.Continue();
//
// Any operation may be called from inside a handler, and takes effect when that returns. A fault
// in a script is logged with its file and line, and completes the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/dialogue/dialogue_program.h"
#include "engine/dialogue/dialogue_value.h"

namespace vlmr {

struct DialogueStep;

struct DialogueLine {
  std::string id;
};

struct DialogueOption {
  int id = 0;  // For SelectOption.
  DialogueLine line;
};

enum class DialogueFlow { Continue, Pause };
enum class DialogueState { Stopped, Running, Suspended, WaitingForOption };

// One that has no result answers the null value.
using DialogueFunction = std::function<DialogueValue(std::span<const DialogueValue>)>;

class DialogueMachine {
 public:
  // The store must outlive the machine's last Continue.
  explicit DialogueMachine(DialogueVariableStore& variables) : _variables(&variables) {}

  void SetProgram(DialogueProgram program) { _program = std::move(program); }
  void AddProgram(const DialogueProgram& program) { _program.Merge(program); }
  void UnloadAll() { _program = {}; }
  bool NodeExists(std::string_view name) const { return _program.FindNode(name) != nullptr; }

  bool HasFunction(const std::string& name) const { return _functions.contains(name); }
  void AddFunction(const std::string& name, int parameterCount, DialogueFunction function);
  void RemoveFunction(const std::string& name) { _functions.erase(name); }

  // Begins a new run, suspended before the node's first step. A node that is not there is logged,
  // unless its absence has been told already or it was left out for a fault, and the run completes
  // as it goes on.
  void SetNode(std::string_view name);
  // For a check of the scripts that has told that no node has this name: a run that starts there,
  // or a jump that leads there, then completes without another report.
  void AbsenceTold(std::string name) { _absencesTold.insert(std::move(name)); }
  // Runs until a handler pauses, options are offered or the run ends. Throws a DialogueError when
  // the machine is stopped or waits for an option.
  void Continue();
  // Leaves the machine suspended. Throws a DialogueError unless that option is on offer.
  void SelectOption(int id);
  // Ends the run without telling any handler.
  void Stop();

  DialogueState State() const { return _state; }
  // Empty while stopped.
  std::string CurrentNodeName() const;

  std::function<DialogueFlow(const DialogueLine&)> onLine;
  std::function<void(std::vector<DialogueOption>)> onOptions;
  std::function<DialogueFlow(const std::string& text)> onCommand;
  std::function<void(const std::string& name)> onNodeComplete;
  std::function<void()> onDialogueComplete;

 private:
  class Scope;
  struct Function {
    int parameterCount;
    DialogueFunction call;
  };

  void RunSteps();
  void Execute(const DialogueStep& step);
  void Deliver(const std::function<DialogueFlow()>& handler);
  void OfferOptions();
  // Goes on to the next node; without one the run is complete.
  void LeaveNode(std::shared_ptr<const DialogueNode> next);
  void Complete();

  DialogueVariableStore* _variables;
  DialogueProgram _program;
  std::map<std::string, Function> _functions;
  std::set<std::string, std::less<>> _absencesTold;
  DialogueState _state = DialogueState::Stopped;
  std::shared_ptr<const DialogueNode> _node;
  std::size_t _next = 0;
  std::vector<const DialogueStep*> _options;
  int _run = 0;  // Changes when a run is stopped or replaced, perhaps by a handler.
  bool _stepping = false;
};

}  // namespace vlmr
