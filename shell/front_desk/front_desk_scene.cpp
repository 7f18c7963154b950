#include "shell/front_desk/front_desk_scene.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/dialogue/dialogue_ui.h"
#include "shell/front_desk/dialogue_functions.h"
#include "shell/front_desk/game_picker_service.h"
#include "shell/front_desk/lobby.h"
#include "shell/front_desk/picture_rail.h"
#include "shell/game/game_manager.h"
#include "shell/menus/ui_root.h"
#include "shell/save/global_game_settings.h"

namespace vlmr {
namespace {

GamePickerService& AddPicker(Lobby& lobby, InMemoryVariableStorage& variables) {
  using enum GalleryType;
  auto& picker = CreateObject("GamePicker").Add<GamePickerService>();
  picker.GamePickerCanvas = lobby.PickerArea();
  picker.ScrollAdapter = AddPictureRail(lobby.PickerArea());
  picker.GamesToPickFrom = {TheStyle, ZeduzeDuraru, DarIrovUved, RedTree, Suprematism};
  picker.dialogueVariableManager = variables;
  picker.onShowGamePicking.Connect(lobby, &Lobby::MakeRoomForPicker);
  picker.onSpinEnded.Connect(picker,
                             [] { PlayOneShot("event:/Sound Design/Main & UI/TypewriterEnd"); });
  return picker;
}

// The commands that only this scene has.
void AddStageDirections(DialogueRunner& runner, Lobby& lobby, GamePickerService& picker) {
  runner.AddCommandHandler("Gesture", [&lobby](const CommandParameters& parameters) {
    if (parameters.empty()) {
      LogWarning("<<Gesture>> names no gesture");
    } else {
      lobby.Receptionist().SetTrigger(parameters.front());
    }
  });
  runner.AddCommandHandler("HideGamePicker",
                           [&picker](const CommandParameters&) { picker.ShowGamePicking(false); });
}

// The conversation leads to the picker and never ends by itself, so an end comes from a fault in
// the script: then the picker still offers the galleries. A fault found as the desk opens may keep
// the script from ever bringing the picker: then it comes at once and after every choice, and
// leaves only while more options are on offer than stand beside it.
void OfferGalleriesAfterAFault(DialogueRunner& runner, DialogueUI& presenter, Lobby& lobby,
                               DialogueFunctions& functions, GamePickerService& picker) {
  const auto offer = [&picker, functions = Handle(functions)] {
    if (picker.IsGameSelectionVisible()) return;
    picker.StartSuggestGameSimulation(
        functions ? functions->DetermineGameSuggestionBasedOnQuestionary() : GalleryType::TheStyle);
  };
  runner.onDialogueComplete.Connect(picker, offer);
  runner.onScriptFault.Connect(picker, [&presenter, &lobby, &picker, offer] {
    offer();
    // An answer that puts the picker away, as "Ask me again" does, leaves it so.
    const auto inViewDuringChoice = std::make_shared<bool>();
    presenter.onOptionsStart.Connect(picker, [&presenter, &lobby, &picker, inViewDuringChoice] {
      if (presenter.OptionCount() > lobby.OptionsBesidePicker()) picker.ShowGamePicking(false);
      *inViewDuringChoice = picker.IsGameSelectionVisible();
    });
    presenter.onOptionsEnd.Connect(picker, [offer, inViewDuringChoice] {
      if (!*inViewDuringChoice) offer();
    });
  });
}

// What the visitor last told the receptionist, for as long as that visitor stays.
struct LastConversation : Trackable {
  LastConversation() {
    GameManager::Instance()->onRestart.Connect(*this, [this] { variables.clear(); });
    GameManager::Instance()->onProgressErased.Connect(*this, [this] { variables.clear(); });
  }

  DialogueVariables variables;
};

// At a kiosk the saved answers are those of somebody else.
void RecallVisitor(DialogueRunner& runner, GamePickerService& picker) {
  InMemoryVariableStorage& store = runner.VariableStorage();
  const GlobalGameSettings& settings = GlobalGameSettings::Instance();
  if (settings.EnableLoad && !settings.EnableRYST) picker.LoadVariableManager();
  auto& last = Service<LastConversation>();
  for (const auto& [name, value] : last.variables) store.SetValue(name, value);
  runner.onNodeComplete.Connect(store, [&last, &store] { last.variables = store.Variables(); });
  // Or leaving the desk would save them again.
  GameManager::Instance()->onProgressErased.Connect(store, &InMemoryVariableStorage::Clear);
}

}  // namespace

void BuildFrontDeskScene() {
  AddGameManager();
  CreateMainCamera();
  AddUiRoot();

  SceneObject& dialogue = CreateObject("Dialogue");
  auto& variables = dialogue.Add<InMemoryVariableStorage>();
  auto& presenter = dialogue.Add<DialogueUI>();
  auto& lobby = AddCanvas("Desk").Object().Add<Lobby>();
  lobby.Furnish(presenter);

  auto& runner = dialogue.Add<DialogueRunner>(variables, presenter);
  runner.dialogueScripts = {DialogueProgram::Load("FrontDesk")};
  auto& functions = dialogue.Add<DialogueFunctions>();
  runner.onNodeComplete.Connect(functions, &DialogueFunctions::NodeComplete);

  GamePickerService& picker = AddPicker(lobby, variables);
  AddStageDirections(runner, lobby, picker);
  OfferGalleriesAfterAFault(runner, presenter, lobby, functions, picker);
  RecallVisitor(runner, picker);
}

}  // namespace vlmr
