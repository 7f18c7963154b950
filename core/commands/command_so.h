// One step of a scripted sequence, run by the CommandDataDrivenExecuter.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/data_asset.h"

namespace vlmr {

class CommandSO : public DataAsset {
 public:
  virtual void Start() = 0;
  // Once a frame while the command is the current one; once at least, unless it is stopped.
  virtual void Update() {}
  virtual bool IsFinished() const { return true; }
  // Once, after the command has finished or was stopped.
  virtual void CleanUp() {}
  virtual void Stop() {}
};

using CommandList = std::vector<std::shared_ptr<CommandSO>>;

// Calls back, and is finished at once.
class ActionCommandSO final : public CommandSO {
 public:
  explicit ActionCommandSO(std::function<void()> action = {}) : _action(std::move(action)) {}

  void SetAction(std::function<void()> action) { _action = std::move(action); }
  void Start() override {
    // A copy, because the action may set the next one.
    if (const auto action = _action) action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace vlmr
