/*
 * Runs the steps of compiled dialogue nodes, evaluating their expressions and handing lines,
 * commands and options to the handlers. Continue sets the state to Running, and RunSteps loops for
 * as long as it stays so. Handlers steer the loop by what they return or by calling the machine,
 * which changes the state, node and position that the loop reads next. The run counter lets code
 * that has called out see whether its run is still the current one.
 */
#include "engine/dialogue/dialogue_machine.h"

#include "engine/base/log.h"
#include "engine/dialogue/script_compiler.h"

namespace vlmr {
namespace {

// A script that takes this many steps without a pause is going round in circles.
constexpr int kMostStepsAtOnce = 100'000;

}  // namespace

class DialogueMachine::Scope final : public ExpressionScope {
 public:
  explicit Scope(const DialogueMachine& machine) : _machine(machine) {}

  DialogueValue Variable(const std::string& name) const override {
    return _machine._variables->GetValue(name);
  }

  DialogueValue Call(const std::string& name,
                     std::span<const DialogueValue> values) const override {
    if (!_machine.HasFunction(name)) throw DialogueError("there is no function " + name);
    const Function function = _machine._functions.at(name);  // It may remove itself.
    if (std::ssize(values) != function.parameterCount) {
      throw DialogueError(fmt::format("{} takes {} parameters, not {}", name,
                                      function.parameterCount, values.size()));
    }
    return function.call(values);
  }

 private:
  const DialogueMachine& _machine;
};

void DialogueMachine::AddFunction(const std::string& name, int parameterCount,
                                  DialogueFunction function) {
  _functions[name] = {parameterCount, std::move(function)};
}

void DialogueMachine::SetNode(std::string_view name) {
  auto node = _program.FindNode(name);
  if (!node && !_absencesTold.contains(name) && !_program.WasLeftOut(name)) {
    const std::string file = _program.File();
    if (file.empty()) {
      LogError("There is no dialogue node {}", name);
    } else {
      LogError("{}: there is no node {}", file, name);
    }
  }
  // The name is used before this, as Stop lets go of the current node, into which the view might
  // point. A missing node still leaves the machine suspended: the next Continue finds no node and
  // completes the run.
  Stop();
  _node = std::move(node);
  _state = DialogueState::Suspended;
}

void DialogueMachine::Continue() {
  if (_state == DialogueState::Stopped) throw DialogueError("No dialogue is running");
  if (_state == DialogueState::WaitingForOption) {
    throw DialogueError("The dialogue is waiting for an option to be chosen");
  }
  _state = DialogueState::Running;
  // A handler has called from inside RunSteps. The loop further up the stack sees the Running
  // state and goes on, so calls do not nest.
  if (_stepping) return;
  _stepping = true;
  try {
    RunSteps();
  } catch (...) {
    // Without this, an exception out of a handler would make each later Continue return at once.
    _stepping = false;
    throw;
  }
  _stepping = false;
}

void DialogueMachine::SelectOption(int id) {
  if (_state != DialogueState::WaitingForOption || id < 0 || id >= std::ssize(_options)) {
    throw DialogueError(fmt::format("The dialogue is not offering option {}", id));
  }
  // The options point into the steps of _node, which the machine holds even when the program has
  // been unloaded.
  _next = _options[id]->target;
  _options.clear();
  _state = DialogueState::Suspended;
}

void DialogueMachine::Stop() {
  ++_run;
  _state = DialogueState::Stopped;
  _options.clear();
  _node = nullptr;
  _next = 0;
}

std::string DialogueMachine::CurrentNodeName() const { return _node ? _node->name : ""; }

void DialogueMachine::RunSteps() {
  for (int count = 1; _state == DialogueState::Running; ++count) {
    const std::shared_ptr<const DialogueNode> node = _node;  // A handler may unload it.
    if (!node) {
      Complete();
      continue;
    }
    // The position moves on before the step runs, so that a skip or a jump can overwrite it. It
    // stays in range because the compiler closes each node with an End step.
    const DialogueStep& step = node->steps[_next++];
    try {
      // A remainder, not an equality: a run that the completion handler starts may go on in this
      // same loop, and is then checked at step 200,000 as well.
      if (count % kMostStepsAtOnce == 0) throw DialogueError("the script never pauses");
      Execute(step);
    } catch (const DialogueError& error) {
      LogError("{}:{}: {}", node->file, step.line, error.what());
      Complete();
    }
  }
}

void DialogueMachine::Execute(const DialogueStep& step) {
  const int run = _run;
  DialogueValue value = step.expression.Evaluate(Scope(*this));
  // A function called by the expression has stopped or replaced the run, so this step no longer
  // counts.
  if (run != _run) return;
  switch (step.kind) {
    case DialogueStep::Say:
      if (onLine) Deliver([&] { return onLine({step.text}); });
      break;
    case DialogueStep::Command:
      if (onCommand) Deliver([&] { return onCommand(step.text); });
      break;
    case DialogueStep::AddOption:
      if (value.AsBool()) _options.push_back(&step);
      break;
    case DialogueStep::OfferOptions: OfferOptions(); break;
    case DialogueStep::Set: _variables->SetValue(step.text, std::move(value)); break;
    case DialogueStep::Call: break;
    case DialogueStep::SkipUnless:
      if (!value.AsBool()) _next = step.target;
      break;
    case DialogueStep::Skip: _next = step.target; break;
    case DialogueStep::Jump:
      if (NodeExists(step.text)) {
        LeaveNode(_program.FindNode(step.text));
      } else if (_program.WasLeftOut(step.text) || _absencesTold.contains(step.text)) {
        Complete();  // Its fault was logged when it was compiled, or when it was checked.
      } else {
        throw DialogueError("there is no node " + step.text);
      }
      break;
    case DialogueStep::End: LeaveNode(nullptr); break;
  }
}

void DialogueMachine::Deliver(const std::function<DialogueFlow()>& handler) {
  const int run = _run;
  _state = DialogueState::Suspended;
  // A handler that began another run and then answers Continue does not set that run going: it
  // stays as the handler left it.
  if (handler() == DialogueFlow::Continue && run == _run) _state = DialogueState::Running;
}

void DialogueMachine::OfferOptions() {
  // The state stays Running, and the step after this one skips past the whole choice.
  if (_options.empty()) return;
  std::vector<DialogueOption> offered;
  offered.reserve(_options.size());
  for (int id = 0; id < std::ssize(_options); ++id) offered.push_back({id, {_options[id]->text}});
  // Set before the handler is called, so that it may call SelectOption itself.
  _state = DialogueState::WaitingForOption;
  if (onOptions) onOptions(std::move(offered));
}

void DialogueMachine::LeaveNode(std::shared_ptr<const DialogueNode> next) {
  // Copied, as letting go of the node may destroy it. The handler comes last, so that a SetNode in
  // it is not overwritten.
  const std::string name = _node->name;
  _node = std::move(next);
  _next = 0;
  if (onNodeComplete) onNodeComplete(name);
}

void DialogueMachine::Complete() {
  // Stopping first lets the handler begin a new run, which a later Stop would end.
  Stop();
  if (onDialogueComplete) onDialogueComplete();
}

}  // namespace vlmr
