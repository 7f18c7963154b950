// Presents a dialogue: it types each line, waits for the player, and offers options on buttons. A
// first request during the typing shows the rest of the line, and the next one moves on. Set its
// fields before its object is first active, and keep it outside the container that it hides.
// A container or a button that has an OpenCloseAnimation comes and goes by that.
#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
#include "shell/dialogue/dialogue_ui_behaviour.h"

namespace vlmr {

class Button;
class Text;

class DialogueUI final : public DialogueUIBehaviour {
 public:
  void DialogueStarted() override;
  DialogueFlow RunLine(const DialogueLine& line, const ILineLocalisationProvider& provider,
                       DialogueCompletion onLineComplete) override;
  void RunOptions(const std::vector<DialogueOption>& options,
                  const ILineLocalisationProvider& provider,
                  std::function<void(int)> onOptionSelected) override;
  DialogueFlow RunCommand(const std::string& command,
                          DialogueCompletion onCommandComplete) override;
  bool TakesCommands() const override { return onCommand.HasListeners(); }
  void DialogueComplete() override;
  void MarkLineComplete() override { _userRequestedNextLine = true; }
  // Hides the options and leaves the container as it is.
  void Stop() override;
  void SelectOption(int optionID);
  // Of the choice on offer, or else of the last one.
  int OptionCount() const { return _optionCount; }

  void OnCreate() override;

  Handle<SceneObject> dialogueContainer;  // Shown while a dialogue runs; may be empty.
  Handle<Text> lineText;
  float textSpeed = 0.025f;  // Seconds a character; at 0 a line is shown at once.
  // Its children serve as the first option buttons, and the template gives further ones.
  Handle<SceneObject> buttonContainer;
  Template<Button> optionButtonTemplate;

  Signal<> onDialogueStart, onDialogueEnd;
  Signal<> onLineStart, onLineFinishDisplaying, onLineEnd;
  Signal<std::string_view> onLineUpdate;  // The part revealed so far.
  Signal<> onOptionsStart, onOptionsEnd;
  Signal<const std::string&> onCommand;  // One that nobody else has taken.

 private:
  Task<> PresentLine(std::string text, DialogueCompletion onLineComplete);
  Task<> Reveal(std::string text);
  Task<> AwaitChoice();
  void EndOptions();
  void HideOptionButtons();

  std::vector<Handle<Button>> _optionButtons;
  std::function<void(int)> _currentOptionSelectionHandler;
  Routine _line;
  Routine _choice;
  bool _userRequestedNextLine = false;
  bool _waitingForOptionSelection = false;
  int _optionCount = 0;
};

}  // namespace vlmr
