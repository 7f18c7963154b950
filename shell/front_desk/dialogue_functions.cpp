/*
 * Gives a DialogueRunner the function and commands that the front desk's script uses. A handler
 * without a completion lets the dialogue go on at once, while one that takes a completion holds it
 * until that is called. The runner has to be on the same object before OnCreate looks for it. Some
 * handlers hold a plain pointer to this component, which is why they are removed when it is
 * disabled.
 */
#include "shell/front_desk/dialogue_functions.h"

#include "core/helpers/extensions.h"
#include "engine/base/log.h"
#include "shell/dialogue/dialogue_ui.h"
#include "shell/front_desk/game_picker_service.h"
#include "shell/game/game_manager.h"

namespace vlmr {
namespace {

constexpr char kDontWait[] = "DontWait";
constexpr char kPersonalizeExperience[] = "PersonalizeExperience";
constexpr char kShowGameSuggestion[] = "ShowGameSuggestion";
constexpr char kLoadLevel[] = "LoadLevel";
constexpr float kThinkingSeconds = 3;

// On success the dialogue ends with the scene.
void LoadLevel(const CommandParameters& parameters, const DialogueCompletion& onComplete) {
  const std::string scene = parameters.empty() ? "" : parameters.front();
  if (!TheWorld().HasScene(scene)) {
    LogError("LoadLevel: there is no scene \"{}\"", scene);
    return onComplete();
  }
  GameManager::Instance()->Save(false);
  TheWorld().LoadScene(scene);
}

}  // namespace

void DialogueFunctions::OnCreate() {
  _dialogueRunner = Object().Get<DialogueRunner>();
  RegisterFunctions();
  RegisterCommands();
}

void DialogueFunctions::RegisterFunctions() {
  // UnregisterCommands takes back the commands but not this function, so it holds a Handle and
  // answers false once this component is gone.
  _dialogueRunner->AddFunction("visited", 1, [self = Handle(this)](auto values) {
    return DialogueValue::Bool(self && self->_visitedNodes.contains(values[0].AsString()));
  });
}

void DialogueFunctions::RegisterCommands() {
  DialogueRunner& runner = *_dialogueRunner;
  runner.AddCommandHandler(kDontWait, [this](const CommandParameters&) { DontWait(); });
  runner.AddCommandHandler(
      kPersonalizeExperience, [this](const CommandParameters&, DialogueCompletion onComplete) {
        // The completion is itself the delayed call, so the run stays paused for three seconds.
        Extensions::InvokeWithDelay(*this, std::move(onComplete), kThinkingSeconds);
      });
  runner.AddCommandHandler(kShowGameSuggestion, [this](const CommandParameters&) {
    GamePickerService::Instance()->StartSuggestGameSimulation(
        DetermineGameSuggestionBasedOnQuestionary());
  });
  runner.AddCommandHandler(kLoadLevel, LoadLevel);
}

void DialogueFunctions::UnregisterCommands() {
  if (!_dialogueRunner) return;
  // Has to name each command that RegisterCommands adds. One left out could still be called after
  // this component is disabled.
  for (const char* command : {kDontWait, kPersonalizeExperience, kShowGameSuggestion, kLoadLevel}) {
    _dialogueRunner->RemoveCommandHandler(command);
  }
}

// Ends the next line as soon as it is typed, by answering its last letter with MarkLineComplete.
// The arrangement is dropped when a line ends or options appear, so it lasts for one line at most.
// Earlier connections are cut before new ones are made, so asking twice does not end a line twice
// or pile up handlers. The presenter must be a DialogueUI, or the cast throws.
void DialogueFunctions::DontWait() {
  auto& presenter = dynamic_cast<DialogueUI&>(_dialogueRunner->Presenter());
  _dontWait.Disconnect();
  _dontWait = presenter.onLineFinishDisplaying.Connect(presenter, &DialogueUI::MarkLineComplete);
  for (Signal<>* end : {&presenter.onLineEnd, &presenter.onOptionsStart}) {
    end->Disconnect(*this);
    end->Connect(*this, [this] { _dontWait.Disconnect(); });
  }
}

// The answer must match exactly: "Stories" with a capital leads to TheStyle, as does anything else
// not listed.
GalleryType DialogueFunctions::DetermineGameSuggestionBasedOnQuestionary() const {
  const std::string answer =
      _dialogueRunner->VariableStorage().GetValue("$enjoyTheMostQuestion").AsString();
  if (answer == "stories") return GalleryType::ZeduzeDuraru;
  if (answer == "drawing") return GalleryType::RedTree;
  return GalleryType::TheStyle;
}

}  // namespace vlmr
