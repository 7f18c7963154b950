#include "shell/front_desk/front_desk_scene.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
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
  // The spin takes up the direction and the speed of the slide. The script waits for these times.
  picker.ScrollViewTweenInDuration = 0.6f;
  picker.StartVelocity = -2200;
  picker.InfiniteSpinningDuration = 0.7f;
  picker.SmoothScrollToDuration = 1.4f;
  picker.onShowGamePicking.Connect(lobby, &Lobby::MakeRoomForPicker);
  picker.onSpinEnded.Connect(picker,
                             [] { PlayOneShot("event:/Sound Design/Main & UI/TypewriterEnd"); });
  return picker;
}

// The commands that only this scene has.
void AddStageDirections(DialogueRunner& runner, Lobby& lobby, GamePickerService& picker) {
  runner.AddCommandHandler("Gesture", [&lobby](const CommandParameters& parameters) {
    lobby.Receptionist().SetTrigger(parameters.at(0));
  });
  runner.AddCommandHandler("HideGamePicker",
                           [&picker](const CommandParameters&) { picker.ShowGamePicking(false); });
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
  runner.onNodeComplete.Connect(dialogue.Add<DialogueFunctions>(),
                                &DialogueFunctions::NodeComplete);

  GamePickerService& picker = AddPicker(lobby, variables);
  AddStageDirections(runner, lobby, picker);
  if (GlobalGameSettings::Instance().EnableLoad) picker.LoadVariableManager();
}

}  // namespace vlmr
