/*
 * Moves commands from the buffer into the history, whose shared pointers keep them alive while a
 * raw pointer marks the running one. Update steps that command, cleans it up once finished and
 * starts the next. DequeuNextCommand calls Update in turn for a command that has already finished,
 * so even an instant one gets its Update and CleanUp.
 */
#include "core/commands/command_data_driven_executer.h"

#include <utility>

namespace vlmr {

void CommandDataDrivenExecuter::AddCommand(std::shared_ptr<CommandSO> command) {
  if (command) _commandBuffer.push_back(std::move(command));
}

void CommandDataDrivenExecuter::AddCommands(std::span<const std::shared_ptr<CommandSO>> commands) {
  for (const auto& command : commands) AddCommand(command);
}

void CommandDataDrivenExecuter::AddAction(const Trackable& owner, std::function<void()> action) {
  AddCommand(std::make_shared<ActionCommandSO>([life = owner.Life(), action = std::move(action)] {
    // The owner is checked when the command runs, not when it is queued.
    if (life.IsAlive()) action();
  }));
}

void CommandDataDrivenExecuter::Update() {
  if (_currentCommand) {
    // The history grows with each start, so a changed size reveals that the command stopped itself
    // and started another from inside its Update. The check for being finished would then fall on
    // the wrong command.
    const std::size_t started = _commandHistory.size();
    _currentCommand->Update();
    const bool replaced = !_currentCommand || _commandHistory.size() != started;
    if (replaced || !_currentCommand->IsFinished()) return;
    // The pointer is cleared before CleanUp, so that a Stop called from there cannot clean the
    // same command up twice.
    std::exchange(_currentCommand, nullptr)->CleanUp();
  }
  DequeuNextCommand();
}

void CommandDataDrivenExecuter::DequeuNextCommand() {
  if (_currentCommand || _commandBuffer.empty()) return;
  _commandHistory.push_back(std::move(_commandBuffer.front()));
  _commandBuffer.pop_front();
  _currentCommand = _commandHistory.back().get();
  _currentCommand->Start();
  if (!_currentCommand || _currentCommand->IsFinished()) Update();
}

void CommandDataDrivenExecuter::Stop() {
  if (CommandSO* command = std::exchange(_currentCommand, nullptr)) {
    command->Stop();
    command->CleanUp();
  }
  _commandBuffer.clear();
}

}  // namespace vlmr
