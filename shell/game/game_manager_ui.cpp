// The game manager's dealings with the scene's user interface.
#include "core/helpers/layers.h"
#include "core/input/pointer_input_module_v2.h"
#include "engine/animation/sequence_player.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "shell/game/game_manager.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/menus/popup.h"
#include "shell/menus/ui_wrapper.h"

namespace vlmr {
namespace {

SceneObject& PlacePrompt(const Template<>& recipe, Vec3 position, SceneObject* parent,
                         bool isLocal) {
  SceneObject& prompt = recipe.Instantiate();
  if (parent) prompt.SetParent(parent, Keep::World);
  if (isLocal) {
    prompt.SetLocalPosition(position);
  } else {
    prompt.SetPosition(position);
  }
  if (auto* sequence = prompt.GetInChildren<SequencePlayer>()) sequence->Play();
  return prompt;
}

}  // namespace

void GameManager::ShowPopup(const PopupRequest& request) {
  Popup* popup = uiWrapper ? uiWrapper->Popup.Get() : nullptr;
  if (!popup || (popup->IsOpen() && !request.overwrite)) return;
  switch (request.type) {
    case PopupType::OneButtonDoNothing:
      return popup->SetupAndShowOneButton(request.message, request.btn1txt, {});
    case PopupType::OneButtonAction:
      return popup->SetupAndShowOneButton(request.message, request.btn1txt, request.yesAction);
    case PopupType::TwoButtonActionAndDoNothing:
      return popup->SetupAndShowTwoButton(request.message, request.btn1txt, request.btn2txt,
                                          request.yesAction, request.noAction);
    case PopupType::OneButtonActionInput:
      return popup->SetupAndShowInputFieldWithoutButton(request.message, request.inputSubmitTxt,
                                                        request.inputfieldBtnAction,
                                                        request.inputFieldEmptyMsg);
    case PopupType::TwoButtonActionInput:
      return popup->SetupAndShowOneButtonWithInputField(request.message, request.btn1txt,
                                                        request.yesAction, request.inputSubmitTxt,
                                                        request.inputfieldBtnAction);
  }
  LogError("[Gamemanager:ShowPopup] Add popuptype to ShowPop ");
}

void GameManager::ShowMenu(bool show, bool animated, bool force) {
  GalleryMenuUI* menu = uiWrapper ? uiWrapper->galleryMenuUI.Get() : nullptr;
  if (menu) show ? menu->ShowMenu(force, animated) : menu->HideMenu(force, animated);
}

void GameManager::ShowCredits() {
  if (uiWrapper) uiWrapper->ShowCredits();
}

bool GameManager::IsPointerOverUIElement() const {
  const PointerInputModuleV2* input = PointerInputModuleV2::Instance();
  const auto isOverUi = [this, input](int pointerId) {
    const SceneObject* object = input ? input->ObjectUnderPointer(pointerId) : nullptr;
    return object && LayerMaskHelpers::ContainsLayer(uiElementLayerMask, object->Layer());
  };
  const std::span<const Touch> touches = TheInput().Touches();
  return (!touches.empty() && isOverUi(touches.front().fingerId)) || isOverUi(kMousePointerId);
}

void GameManager::ShowTapToContinueTutorial(Vec3 position, SceneObject* parent, bool isLocal) {
  _promptsToStopOnTap.emplace_back(PlacePrompt(tapToContinueTemplate, position, parent, isLocal));
}

SceneObject& GameManager::ShowTapBtnTutorial(Vec3 position, SceneObject* parent, bool isLocal) {
  return PlacePrompt(tapBtnTemplate, position, parent, isLocal);
}

void GameManager::StopPrompts() {
  for (const Handle<SceneObject>& prompt : std::exchange(_promptsToStopOnTap, {})) {
    if (!prompt) continue;
    if (auto* sequence = prompt->GetInChildren<SequencePlayer>()) sequence->Stop();
    prompt->Destroy();
  }
}

}  // namespace vlmr
