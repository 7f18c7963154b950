// What a DialogueRunner asks of whatever presents its dialogue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogue/dialogue_machine.h"
#include "engine/scene/component.h"

namespace vlmr {

// Lets a paused run go on. Once the run has moved on, or was stopped, it does nothing.
using DialogueCompletion = std::function<void()>;

class ILineLocalisationProvider {
 public:
  virtual ~ILineLocalisationProvider() = default;
  // In the current language; none without a translation.
  virtual std::optional<std::string> GetLocalisedTextForLine(const DialogueLine& line) const = 0;
  virtual std::string GetLocaTermForLine(const DialogueLine& line) const = 0;
};

class DialogueUIBehaviour : public Component {
 public:
  virtual void DialogueStarted() {}
  // Whoever answers Pause owes a call of the completion. The provider is good for this call only.
  virtual DialogueFlow RunLine(const DialogueLine& line, const ILineLocalisationProvider& provider,
                               DialogueCompletion onLineComplete) = 0;
  virtual void RunOptions(const std::vector<DialogueOption>& options,
                          const ILineLocalisationProvider& provider,
                          std::function<void(int)> onOptionSelected) = 0;
  // For a command that nobody else has taken.
  virtual DialogueFlow RunCommand(const std::string& command,
                                  DialogueCompletion onCommandComplete) = 0;
  // Whether RunCommand hands commands on to somebody, who may know more than the runner does.
  virtual bool TakesCommands() const { return false; }
  virtual void DialogueComplete() {}
  // The player asks for the next line.
  virtual void MarkLineComplete() {}
  virtual void Stop() {}
};

}  // namespace vlmr
