// A lighter queue of plain commands: no clean-up, no stopping, and a frame between two commands.
// All executers of a run take from one queue, which each new executer empties.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace vlmr {

class Command {
 public:
  virtual ~Command() = default;
  virtual void Start() {}
  virtual void Update() {}
  virtual bool IsFinished() const { return true; }
};

class CommandExecuter final : public Component {
 public:
  static void AddCommand(std::shared_ptr<Command> command);
  static std::span<const std::shared_ptr<Command>> History();

  void OnCreate() override;
  void Update() override;

 private:
  std::shared_ptr<Command> _currentCommand;
};

}  // namespace vlmr
