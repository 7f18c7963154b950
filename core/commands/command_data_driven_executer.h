// Runs commands strictly one after another. A command may call any operation of the executer from
// inside its own steps.
//
//   auto& executer = *CommandDataDrivenExecuter::Instance();
//   executer.Stop();
//   executer.AddCommands(level.PreLevelCommands);
//   executer.AddAction(*this, [this] { BuildLevel(); });
#pragma once

#include <deque>
#include <span>

#include "core/commands/command_so.h"
#include "core/singletons/scene_singleton.h"

namespace vlmr {

class CommandDataDrivenExecuter final : public SceneSingleton<CommandDataDrivenExecuter> {
 public:
  // Nothing starts before the next Update. An empty pointer is passed over.
  void AddCommand(std::shared_ptr<CommandSO> command);
  void AddCommands(std::span<const std::shared_ptr<CommandSO>> commands);
  // Queues an ActionCommandSO that calls back only if the owner still lives by then.
  void AddAction(const Trackable& owner, std::function<void()> action);

  // Commands that finish at once are chained within one call.
  void Update() override;
  // Starts the next command, unless one is running.
  void DequeuNextCommand();
  // Aborts the current command and drops the queue.
  void Stop();

  bool IsIdle() const { return !_currentCommand && _commandBuffer.empty(); }
  // Every command started so far, in order.
  const CommandList& History() const { return _commandHistory; }

 private:
  std::deque<std::shared_ptr<CommandSO>> _commandBuffer;
  CommandList _commandHistory;
  CommandSO* _currentCommand = nullptr;  // The last of the history, or none.
};

}  // namespace vlmr
