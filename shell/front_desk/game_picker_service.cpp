/*
 * Runs the gallery picker as a chain: a suggestion becomes an index, the rectangle slides into
 * view, the list spins, scrolls to that index and snaps. Each step starts the next by a callback
 * or a routine, and ShowGamePicking breaks off whatever is under way before it starts anew. The
 * list, its canvas and the variable store are set from outside and used unchecked, so they must be
 * in place before they are first needed. The store is written out when the picker is disabled, if
 * saving is on.
 */
#include "shell/front_desk/game_picker_service.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/storage/save_library.h"
#include "engine/ui/looping_list.h"
#include "engine/ui/rect_transform.h"
#include "shell/dialogue/in_memory_variable_storage.h"
#include "shell/front_desk/looping_spinner_adapter.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"

namespace vlmr {
namespace {

SaveLibrary& VariablesFile() {
  SaveLibrary& saves = Service<SaveLibrary>();
  // The library is a shared service, so the file is set at each use, not once.
  saves.SetDefaultFile("SaveData/YarnVariables.es3");
  return saves;
}

// The scene's name keeps the variables of different scenes apart in one file.
std::string VariablesKey() { return "YarnVariables_" + TheWorld().SceneName(); }

}  // namespace

void GamePickerService::OnCreate() {
  SceneSingleton::OnCreate();
  if (!IsMarkedForDestroy()) ScrollAdapter->List().decelerationRate = DecelerationRate;
}

void GamePickerService::OnEnable() {
  GameManager::Instance()->ClearActiveMiniGame();
  TheInput().SetCursorVisible(!GlobalGameSettings::Instance().HandCursorEnabled);
  AddGameSelectionPaintings();
}

void GamePickerService::Update() {
  // Called up by the key, the list spins to the last suggested index, or to 0, the first painting,
  // if there was none.
  if (TheInput().WasPressed(Key::T)) ShowGamePicking(!_gameSelectionVisible);
}

void GamePickerService::OnDisable() {
  if (GlobalGameSettings::Instance().EnableSave) SaveVariableManager();
}

// The paintings keep the order of GamesToPickFrom. StartSuggestGameSimulation relies on this, as
// it uses a position in that vector as an index into the list.
void GamePickerService::AddGameSelectionPaintings() {
  std::vector<GamePickerPaintingModel> paintings;
  paintings.reserve(GamesToPickFrom.size());
  for (const GalleryType gallery : GamesToPickFrom) {
    paintings.push_back(
        {.Name = GameManager::GetSceneNameForGallery(gallery),
         .PaintingSprite = GameManager::GetGameIconForGalleryType(gallery),
         .TitleTerm = GameManager::GetLocalizableTermForGallery(gallery),
         .BtnAction = [gallery] { GameManager::Instance()->LoadMiniGame(gallery); }});
  }
  ScrollAdapter->SetData(std::move(paintings));
}

void GamePickerService::StartSuggestGameSimulation(GalleryType galleryType) {
  const auto found = std::ranges::find(GamesToPickFrom, galleryType);
  // With TheStyle, ZeduzeDuraru, DarIrovUved, RedTree and Suprematism on offer, RedTree gives 3.
  // The index is set before the picker is shown because SpinToSuggestion reads it later.
  _gameToPickIndex =
      found == GamesToPickFrom.end() ? -1 : static_cast<int>(found - GamesToPickFrom.begin());
  ShowGamePicking(true);
}

void GamePickerService::ShowGamePicking(bool show) {
  LoopingList& list = ScrollAdapter->List();
  // A spin still waiting for its scroll, or a slide about to start one, would otherwise act on the
  // list after this call.
  StopAllRoutines();
  _slide.Kill();
  GamePickerCanvas->SetActive(true);
  list.Stop();
  // Stays off through slide and spin, until EndSpin turns it on.
  list.snapping = false;

  // The exchange stores the new state and yields the old one, so this is true only when a picker
  // already shown is asked for again. That one keeps its place in the list and moves in no time;
  // in the other cases the list returns to its start.
  const bool staysInView = std::exchange(_gameSelectionVisible, show) && show;
  if (!staysInView) list.JumpTo(0, kListStart);
  // Anchors from 0 to 1 fill the parent, and from 1 to 2 they lie one full width to its right.
  const float left = show ? 0 : 1;
  _slide = TweenAnchors(RectOf(*list.Object().Parent()), {left, 0}, {left + 1, 1},
                        staysInView ? 0 : ScrollViewTweenInDuration)
               .SetEase(Ease::Linear)
               .OwnedBy(*this);
  if (show) _slide.OnComplete([this] { StartRoutine(SpinToSuggestion()); });
  onShowGamePicking.Emit(show);
}

Task<> GamePickerService::SpinToSuggestion() {
  StartSlotMachineSimulation();
  co_await WaitSeconds(InfiniteSpinningDuration);
  ScrollAdapter->List().SmoothScrollTo(_gameToPickIndex, SmoothScrollToDuration,
                                       [self = Handle(this)] {
                                         // The scroll may finish after the picker is gone, hence
                                         // the Handle.
                                         if (self) self->EndSpin();
                                       });
}

void GamePickerService::StartSlotMachineSimulation() {
  LoopingList& list = ScrollAdapter->List();
  list.decelerationRate = SpinningDecelerationRate;
  list.SetVelocity(StartVelocity);
}

void GamePickerService::EndSpin() {
  LoopingList& list = ScrollAdapter->List();
  list.decelerationRate = DecelerationRate;
  list.snapping = true;
  onSpinEnded.Emit();
}

void GamePickerService::SaveVariableManager() const {
  VariablesFile().Save(VariablesKey(), dialogueVariableManager->Variables());
}

void GamePickerService::LoadVariableManager() {
  // This removes the defaults too, so a variable that was not saved ends up unset.
  dialogueVariableManager->Clear();
  for (auto& [name, value] : VariablesFile().Load(VariablesKey(), DialogueVariables())) {
    dialogueVariableManager->SetValue(name, std::move(value));
  }
}

}  // namespace vlmr
