/*
 * Shows lines and options through routines that run over several frames. RunLine starts
 * PresentLine, which reveals the text, waits for MarkLineComplete to set the request flag and then
 * calls the completion. RunOptions fills reusable buttons and starts AwaitChoice, which hides them
 * once SelectOption has cleared the waiting flag. A new line or choice first stops the routine of
 * the one before it.
 */
#include "shell/dialogue/dialogue_ui.h"

#include "engine/base/log.h"
#include "engine/localisation/localized_text.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/open_close_animation.h"

namespace vlmr {
namespace {

// Through the text's localisation when it has one, so that it follows a change of language.
// Without a translation it shows the line's identifier and answers false.
bool ShowLine(Text& text, const DialogueLine& line, const ILineLocalisationProvider& provider) {
  const std::optional<std::string> wording = provider.GetLocalisedTextForLine(line);
  auto* localized = text.Object().Get<LocalizedText>();
  if (localized) localized->SetTerm(wording ? provider.GetLocaTermForLine(line) : "");
  // With both a LocalizedText and a translation, the term alone supplies the wording; in the other
  // cases it is written here.
  if (!localized || !wording) text.SetText(wording.value_or(line.id));
  return wording.has_value();
}

void SetShown(SceneObject& object, bool shown) {
  auto* animation = object.Get<OpenCloseAnimation>();
  if (!animation) return object.SetActive(shown);
  shown ? animation->Open() : animation->Close();
}

}  // namespace

void DialogueUI::OnCreate() {
  if (dialogueContainer) dialogueContainer->SetActive(false);
  if (!buttonContainer) return;
  for (SceneObject* child : buttonContainer->Children()) {
    child->SetActive(false);
    if (Button* button = child->Get<Button>()) _optionButtons.emplace_back(button);
  }
}

void DialogueUI::DialogueStarted() {
  if (dialogueContainer) SetShown(*dialogueContainer, true);
  onDialogueStart.Emit();
}

void DialogueUI::DialogueComplete() {
  onDialogueEnd.Emit();
  if (dialogueContainer) SetShown(*dialogueContainer, false);
}

void DialogueUI::Stop() {
  // The routines are cut off, so neither onLineEnd nor onOptionsEnd follows.
  StopAllRoutines();
  HideOptionButtons();
}

DialogueFlow DialogueUI::RunCommand(const std::string& command,
                                    DialogueCompletion /*onCommandComplete*/) {
  onCommand.Emit(command);
  return DialogueFlow::Continue;
}

DialogueFlow DialogueUI::RunLine(const DialogueLine& line,
                                 const ILineLocalisationProvider& provider,
                                 DialogueCompletion onLineComplete) {
  // Two routines would otherwise type into the same text.
  _line.Stop();
  onLineStart.Emit();
  _userRequestedNextLine = false;
  if (!ShowLine(*lineText, line, provider)) {
    LogWarning("Line {} doesn't have any localised text.", line.id);
  }
  _line = StartRoutine(PresentLine(lineText->GetText(), std::move(onLineComplete)));
  return DialogueFlow::Pause;
}

Task<> DialogueUI::PresentLine(std::string text, DialogueCompletion onLineComplete) {
  co_await Reveal(std::move(text));
  // Cleared again, so that the request that hurried the typing does not also move on to the next
  // line.
  _userRequestedNextLine = false;
  onLineFinishDisplaying.Emit();
  co_await WaitUntil([this] { return _userRequestedNextLine; });
  co_await EndOfFrame();
  onLineEnd.Emit();
  // Comes last, as it can lead straight to RunLine, which stops this routine.
  onLineComplete();
}

Task<> DialogueUI::Reveal(std::string text) {
  if (textSpeed <= 0) {
    onLineUpdate.Emit(text);
    co_return;
  }
  // Counted in characters, not bytes, so that no step cuts one in half. "Yes" at 0.025 gives three
  // updates with a wait after each.
  const int length = Utf8Length(text);
  for (int count = 1; count <= length; ++count) {
    onLineUpdate.Emit(Utf8Prefix(text, count));
    lineText->SetVisibleCharacters(count);
    if (_userRequestedNextLine) {
      onLineUpdate.Emit(text);
      break;
    }
    co_await WaitSeconds(textSpeed);
  }
  lineText->SetVisibleCharacters(Text::kAllCharacters);  // Another language may be longer.
}

void DialogueUI::RunOptions(const std::vector<DialogueOption>& options,
                            const ILineLocalisationProvider& provider,
                            std::function<void(int)> onOptionSelected) {
  // A choice can lead straight to the next, before the first one's buttons have gone.
  if (_choice.IsRunning()) {
    // Once stopped, AwaitChoice cannot end the old choice itself, so EndOptions is called for it.
    _choice.Stop();
    EndOptions();
  }
  // The list only grows: with three buttons, five options add two, and a later pair uses the first
  // two.
  while (_optionButtons.size() < options.size()) {
    _optionButtons.emplace_back(optionButtonTemplate.Instantiate(buttonContainer.Get()));
  }
  _waitingForOptionSelection = true;
  _optionCount = static_cast<int>(options.size());
  _currentOptionSelectionHandler = std::move(onOptionSelected);
  for (std::size_t i = 0; i < options.size(); ++i) {
    Button& button = *_optionButtons[i];
    SetShown(button.Object(), true);
    // The buttons are reused, and an old connection would send an earlier option's id as well.
    button.clicked.DisconnectAll();
    button.clicked.Connect(*this, [this, id = options[i].id] { SelectOption(id); });
    Text* label = button.Object().GetInChildren<Text>();
    if (label && !ShowLine(*label, options[i].line, provider)) {
      LogWarning("Option {} doesn't have any localised text", options[i].line.id);
    }
  }
  _choice = StartRoutine(AwaitChoice());
}

Task<> DialogueUI::AwaitChoice() {
  onOptionsStart.Emit();
  co_await WaitUntil([this] { return !_waitingForOptionSelection; });
  EndOptions();
}

void DialogueUI::SelectOption(int optionID) {
  // Clears the flag while testing it, so a second click on the same choice only logs a warning.
  if (!std::exchange(_waitingForOptionSelection, false)) {
    return LogWarning("An option was selected, but the dialogue UI was not expecting it.");
  }
  // The handler is taken out before it runs, since it can lead to RunOptions, which stores the
  // next one here; clearing it afterwards would lose that one.
  std::exchange(_currentOptionSelectionHandler, {})(optionID);
}

void DialogueUI::EndOptions() {
  HideOptionButtons();
  onOptionsEnd.Emit();
}

void DialogueUI::HideOptionButtons() {
  for (const Handle<Button>& button : _optionButtons) SetShown(button->Object(), false);
}

}  // namespace vlmr
