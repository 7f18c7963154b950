// The game manager's dealings with the scene's user interface.
#include "core/helpers/layers.h"
#include "engine/animation/sequence_player.h"
#include "engine/input/event_system.h"
#include "shell/game/game_manager.h"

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

void GameManager::ShowPopup(const PopupRequest&) {}

void GameManager::ShowMenu(bool, bool, bool) {}

void GameManager::ShowCredits() {}

bool GameManager::IsPointerOverUIElement() const {
  const auto isOverUi = [this](int pointerId) {
    const SceneObject* object = Service<EventSystem>().ObjectUnderPointer(pointerId);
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
