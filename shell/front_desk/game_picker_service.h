// The front desk's row of galleries. It slides in, spins like a slot machine and comes to rest on a
// suggestion; a tap on any painting leads to its gallery. It also keeps the scene's dialogue
// variables from one visit to the next. Times are seconds.
#pragma once

#include <vector>

#include "core/singletons/scene_singleton.h"
#include "engine/animation/tween.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class InMemoryVariableStorage;
class LoopingSpinnerAdapter;

class GamePickerService final : public SceneSingleton<GamePickerService> {
 public:
  // For a gallery that is not on offer it rests on the last one.
  void StartSuggestGameSimulation(GalleryType galleryType);
  void StartSuggestGameSimulationDebug() { StartSuggestGameSimulation(GalleryType::TheStyle); }
  // Starts over from whatever it was doing.
  void ShowGamePicking(bool show);
  bool IsGameSelectionVisible() const { return _gameSelectionVisible; }

  void SaveVariableManager() const;
  // Replaces all that the store holds.
  void LoadVariableManager();

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Handle<SceneObject> GamePickerCanvas;
  Handle<LoopingSpinnerAdapter> ScrollAdapter;  // Its parent is the rectangle that slides.
  float DecelerationRate = 1;
  float ScrollViewTweenInDuration = 0.3f;
  float StartVelocity = 5000;
  float SpinningDecelerationRate = 0;
  float SmoothScrollToDuration = 1;
  float InfiniteSpinningDuration = 2;
  std::vector<GalleryType> GamesToPickFrom;
  Handle<InMemoryVariableStorage> dialogueVariableManager;

  Signal<bool> onShowGamePicking;
  Signal<> onSpinEnded;

 private:
  void AddGameSelectionPaintings();
  Task<> SpinToSuggestion();
  void StartSlotMachineSimulation();
  void EndSpin();

  int _gameToPickIndex = 0;
  bool _gameSelectionVisible = false;
  Tween _slide;
};

}  // namespace vlmr
