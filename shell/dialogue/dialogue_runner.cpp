/*
 * Connects a dialogue machine to a presenter and to command handlers. The first frame resets the
 * variables, merges and checks the scripts, hands them to the machine and may start a run.
 * ContinueDialogue then drives the machine, which calls back through the functions set in
 * BindMachine. Lines, options and commands each get a callback that remembers the pause number of
 * its moment and acts only while that number is current. Whatever moves the run on or stops it
 * must therefore raise the number first.
 */
#include "shell/dialogue/dialogue_runner.h"

#include "core/helpers/extensions.h"
#include "core/helpers/list_extensions.h"
#include "core/helpers/string_extensions.h"
#include "engine/base/log.h"
#include "engine/base/read_number.h"
#include "engine/localisation/localization.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/data_file.h"
#include "engine/text/split.h"

namespace vlmr {
namespace {

// Digits, and perhaps a decimal point.
std::optional<float> ParseDuration(const std::string& text) {
  // Turns away a sign or an exponent before a number is read: "-1" and "1e3" give nothing, while
  // "1.5" goes on.
  if (text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  return ReadNumber<float>(text);
}

// Such a command is left to that object, which checks it when it runs.
bool AddressesAnObject(const std::string& command) {
  const std::vector<std::string> words = SplitAtSpaces(command);
  return words.size() >= 2 && TheWorld().FindByName(words[1]);
}

using StringExtensions::Joined;

// The nodes that no start node and no jump leads to.
std::vector<std::string> Unreached(const DialogueProgram& program,
                                   std::span<const std::string> startNodes) {
  std::vector<std::string> unreached = program.NodeNames();
  for (const std::string& node : startNodes) std::erase(unreached, node);
  // A node whose only jump comes from itself counts as reached too.
  for (const auto& [place, node] : program.Jumps()) std::erase(unreached, node);
  return unreached;
}

// Tells each name that a start node or a jump gives and no node has. Whether the slip is in the
// name or in a node's, which then nothing leads to, cannot be known: so each such name is told
// once, at the first place that gives it, with the other places that give it and the nodes that
// nothing leads to. A node that was left out has been told with its fault. Gives the names told.
std::vector<std::string> TellAbsentNodes(const DialogueProgram& program,
                                         std::span<const std::string> startNodes) {
  struct Mention {
    std::string place, what, node;
  };
  std::vector<Mention> mentions;
  // Start nodes come before jumps, so a name that both give is told with the program's file and
  // not with a jump's place.
  for (const std::string& node : startNodes)
    mentions.push_back({program.File(), "start node", node});
  for (const auto& [place, node] : program.Jumps()) mentions.push_back({place, "jump", node});
  const std::vector<std::string> nodes = program.NodeNames();
  const std::vector<std::string> unreached = Unreached(program, startNodes);
  std::vector<std::string> told;
  for (const auto& [place, what, node] : mentions) {
    if (program.FindNode(node) || program.WasLeftOut(node) || ListExtensions::Contains(told, node))
      continue;
    told.push_back(node);
    std::vector<std::string> others;
    for (const Mention& other : mentions) {
      if (other.node == node && other.place != place) others.push_back(other.place);
    }
    LogError("{}: {}: expected {}, found {}{}{}", place, what,
             nodes.empty() ? "no name, as none is known" : "one of " + Joined(nodes),
             Json(node).Dump(),
             others.empty() ? ""
                            : "; it and " + Joined(others) +
                                  ", which lead there too, "
                                  "complete the run",
             unreached.empty() ? ""
             : unreached.size() == 1
                 ? fmt::format(" (the node {} is reached by nothing)", unreached[0])
                 : fmt::format(" (the nodes {} are reached by nothing)", Joined(unreached)));
  }
  return told;
}

}  // namespace

DialogueRunner::DialogueRunner(InMemoryVariableStorage& variableStorage,
                               DialogueUIBehaviour& dialogueUI)
    : _variableStorage(variableStorage), _dialogueUI(dialogueUI), _machine(variableStorage) {
  BindMachine();
  // Its two parameters make this lambda fit only the blocking overload, so the run waits until the
  // completion is called.
  AddCommandHandler("wait", [this](const CommandParameters& parameters, DialogueCompletion done) {
    RunWait(parameters, std::move(done));
  });
}

void DialogueRunner::BindMachine() {
  _machine.onLine = [this](const DialogueLine& line) {
    return _dialogueUI->RunLine(line, *this, CompletionOfThisPause());
  };
  _machine.onOptions = [this](const std::vector<DialogueOption>& options) {
    _dialogueUI->RunOptions(options, *this, [self = Handle(this), pause = _pause](int id) {
      if (!self || self->_pause != pause) return;
      // Must come before ContinueDialogue, which does nothing while the machine waits for an
      // option.
      self->_machine.SelectOption(id);
      self->ContinueDialogue();
    });
  };
  _machine.onCommand = [this](const std::string& command) { return Dispatch(command); };
  _machine.onNodeComplete = [this](const std::string& name) { onNodeComplete.Emit(name); };
  _machine.onDialogueComplete = [this] {
    // The presenter closes first, so a listener that starts a new dialogue does not have it closed
    // by the end of the old one.
    _dialogueUI->DialogueComplete();
    onDialogueComplete.Emit();
  };
}

void DialogueRunner::OnFirstFrame() {
  _variableStorage->ResetToDefaults();
  if (!dialogueScripts.empty()) {
    DialogueProgram combined;
    for (const DialogueProgram& program : dialogueScripts) combined.Merge(program);
    // By now the scene has registered its commands.
    const bool found = CheckScript(
        combined, startAutomatically ? std::span(&startNode, 1) : std::span<std::string>());
    // Has to be read before combined is moved into the machine.
    const bool fault = !found || !combined.IsWhole();
    _machine.SetProgram(std::move(combined));
    if (fault) onScriptFault.Emit();
  }
  if (!startAutomatically) return;
  StartDialogue(dialogueScripts.empty() ? "" : dialogueScripts.front().Name());
}

void DialogueRunner::StartDialogue(std::string node, const std::string& dialogueName) {
  if (IsDialogueRunning()) Stop();
  // Remembered, so that ResetDialogue and a start without a node begin here again.
  startNode = std::move(node);
  if (!dialogueName.empty()) _dialogueName = dialogueName;
  _machine.SetNode(startNode);
  _dialogueUI->DialogueStarted();
  ContinueDialogue();
}

void DialogueRunner::StartDialogue(const std::string& dialogueName) {
  StartDialogue(startNode, dialogueName);
}

void DialogueRunner::ContinueDialogue() {
  if (_machine.State() == DialogueState::WaitingForOption) return;
  // Raised before the machine goes on, so that the callbacks it makes take the new number. A line
  // shown at 4 gets a completion that holds 4; its first call makes the number 5, and a second
  // call then does nothing.
  ++_pause;
  _machine.Continue();
}

void DialogueRunner::SkipToNextOptions() {
  // Each pass raises the pause number, which voids the completions given out for skipped lines and
  // waits. The loop ends with options on offer or with a DialogueError.
  try {
    while (_machine.State() != DialogueState::WaitingForOption) ContinueDialogue();
  } catch (const DialogueError& error) {
    LogInfo("{}", error.what());
  }
}

void DialogueRunner::Stop() {
  // Raised first, so that a completion called while the presenter stops cannot move the run on.
  ++_pause;
  _dialogueUI->Stop();
  _machine.Stop();
}

void DialogueRunner::ResetDialogue() {
  Stop();
  _variableStorage->ResetToDefaults();
  StartDialogue();
}

void DialogueRunner::ClearAll() {
  Stop();
  Clear();
}

// Wraps the handler in a blocking one that completes as soon as the handler returns. The lambda's
// second parameter also selects the other overload; with one parameter this would call itself.
void DialogueRunner::AddCommandHandler(const std::string& commandName, CommandHandler handler) {
  AddCommandHandler(commandName, [handler = std::move(handler)](const CommandParameters& parameters,
                                                                const DialogueCompletion& done) {
    handler(parameters);
    done();
  });
}

void DialogueRunner::AddCommandHandler(const std::string& commandName,
                                       BlockingCommandHandler handler) {
  // try_emplace keeps a handler that is already there, so the first to register stays until it is
  // removed.
  if (!_commandHandlers.try_emplace(commandName, std::move(handler)).second) {
    LogError("Cannot add a command handler for {}: one already exists", commandName);
  }
}

void DialogueRunner::AddFunction(const std::string& name, int parameterCount,
                                 DialogueFunction implementation) {
  if (_machine.HasFunction(name))
    return LogError("Cannot add function {} one already exists", name);
  _machine.AddFunction(name, parameterCount, std::move(implementation));
}

std::optional<std::string> DialogueRunner::GetLocalisedTextForLine(const DialogueLine& line) const {
  return Service<Localization>().Find(GetLocaTermForLine(line));
}

std::string DialogueRunner::GetLocaTermForLine(const DialogueLine& line) const {
  // With the dialogue name FrontDesk and the line id a1 this gives Yarn_FrontDesk/a1.
  return "Yarn_" + _dialogueName + "/" + line.id;
}

bool DialogueRunner::CheckScript(const DialogueProgram& program,
                                 std::span<const std::string> startNodes) {
  bool whole = true;
  // The argument is worked out before the call, so a first fault does not keep later ones from
  // being looked for and logged.
  const auto check = [&whole](bool known) { whole = whole && known; };
  for (std::string& node : TellAbsentNodes(program, startNodes)) {
    check(false);
    _machine.AbsenceTold(std::move(node));
  }
  // A presenter that takes commands gets whatever is left over, so no command can be called
  // unknown here.
  if (_dialogueUI->TakesCommands()) return whole;
  for (const auto& [place, command] : program.Commands()) {
    if (AddressesAnObject(command)) continue;
    CommandParameters words = SplitAtSpaces(command);
    std::erase(words, "");
    check(IsKnownDataName(place, "do", words.front(), _commandHandlers));
  }
  return whole;
}

DialogueCompletion DialogueRunner::CompletionOfThisPause() {
  return [self = Handle(this), pause = _pause] {
    // The handle is tested first, as a completion may outlive the runner.
    if (self && self->_pause == pause) self->ContinueDialogue();
  };
}

DialogueFlow DialogueRunner::Dispatch(const std::string& command) {
  const DialogueCompletion onComplete = CompletionOfThisPause();
  CommandParameters words = SplitAtSpaces(command);
  // Doubled spaces leave empty words. In "wait  2" one would count as a parameter, and RunWait
  // takes exactly one.
  std::erase(words, "");
  if (!words.empty() && _commandHandlers.contains(words[0])) {
    const BlockingCommandHandler handler = _commandHandlers.at(words[0]);  // It may remove itself.
    handler({words.begin() + 1, words.end()}, onComplete);
    return DialogueFlow::Pause;  // A completion that has come already overrules this.
  }
  // Without a flow from here the command goes on to the presenter, the last in the order.
  if (const auto flow = RunObjectCommand(command, onComplete)) return *flow;
  return _dialogueUI->RunCommand(command, onComplete);
}

void DialogueRunner::RunWait(const CommandParameters& parameters, DialogueCompletion onComplete) {
  // Both failures fall through to onComplete, so a faulty wait logs an error and the dialogue goes
  // on without delay. The delayed path returns early because it has handed the completion on.
  if (parameters.size() != 1) {
    LogError("<<wait>> command expects one parameter.");
  } else if (const std::optional<float> seconds = ParseDuration(parameters[0])) {
    Extensions::InvokeWithDelay(*this, std::move(onComplete), *seconds);
    return;
  } else {
    LogError("<<wait>> failed to parse duration {}", parameters[0]);
  }
  onComplete();
}

}  // namespace vlmr
