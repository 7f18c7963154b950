/*
 * Runs commands one at a time from a queue that all executers share as a service. An Update either
 * steps the current command or starts the next, so a command gets its first Update one frame after
 * its Start.
 */
#include "core/commands/command_executer.h"

#include <deque>
#include <vector>

#include "engine/scene/engine.h"

namespace vlmr {
namespace {

struct SharedQueue {
  std::deque<std::shared_ptr<Command>> waiting;
  std::vector<std::shared_ptr<Command>> history;
};

}  // namespace

void CommandExecuter::AddCommand(std::shared_ptr<Command> command) {
  if (command) Service<SharedQueue>().waiting.push_back(std::move(command));
}

std::span<const std::shared_ptr<Command>> CommandExecuter::History() {
  return Service<SharedQueue>().history;
}

// Replaces the waiting commands and the history together, so commands must be added after the
// executer is created.
void CommandExecuter::OnCreate() { Service<SharedQueue>() = {}; }

void CommandExecuter::Update() {
  if (_currentCommand) {
    _currentCommand->Update();
    if (_currentCommand->IsFinished()) _currentCommand.reset();
    return;
  }
  SharedQueue& queue = Service<SharedQueue>();
  if (queue.waiting.empty()) return;
  // Copies the pointer from the new history entry, so resetting the current command later leaves
  // the history intact.
  _currentCommand = queue.history.emplace_back(std::move(queue.waiting.front()));
  queue.waiting.pop_front();
  _currentCommand->Start();
}

}  // namespace vlmr
