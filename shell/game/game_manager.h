// The one manager that lasts for the whole run. It leads from place to place, knows the gallery
// being played, has it saved and loaded, and looks after an unattended kiosk. The galleries reach
// the shell through it, and it reaches them through IGame.
//
//   void BuildSomeScene() {
//     AddGameManager();
//     ...
//   GameManager::Instance()->Save(false);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons/scene_singleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "shell/game/i_game.h"
#include "shell/game/installation_timers.h"
#include "shell/game/popup_request.h"
#include "shell/save/progress_keeper.h"

namespace vlmr {

class UIWrapper;

class GameManager final : public SceneSingleton<GameManager> {
 public:
  GameManager();

  // Places. Asking for what a place lacks logs an error and answers nothing.
  static std::string GetSceneNameForGallery(GalleryType gallery);
  static std::string GetLocalizedGalleryName(GalleryType gallery);
  // The term of a gallery's title; empty, without an error, for the title and the desk.
  static std::string GetLocalizableTermForGallery(GalleryType gallery);
  static Sprite GetGameIconForGalleryType(GalleryType gallery);
  // Saves nothing: whoever leaves a gallery saves first.
  void LoadMiniGame(GalleryType gallery);
  // Back to the title, for a new visitor. Saves nothing.
  void RestartGame();

  // The gallery being played; none once its manager has been destroyed.
  IGame* ActiveMiniGame() const { return _activeMiniGame.Get(); }
  template <std::derived_from<IGame> Manager>
  void SetActiveMiniGame(Manager& gallery) {
    Activate(Handle<IGame>(gallery, gallery));
  }
  void ClearActiveMiniGame() { Activate({}); }
  void RestartActiveGallery() { _progress.RestartGallery(); }
  void ToggleShowSolution();

  // Progress. Unless forced, these two heed GlobalGameSettings' EnableSave and EnableLoad.
  void Save(bool force) { _progress.Save(force); }
  void Load(bool force) { _progress.Load(force); }
  bool IsSaving() const { return _progress.State() == SaveLoadState::Saving; }
  bool IsLoading() const { return _progress.State() == SaveLoadState::Loading; }
  void ResetActiveGameProgress();
  void ResetAllGamesProgress() { _progress.ResetEverything(); }
  // A gallery's save file, or with `dir` its folder; None stands for the general file. The path is
  // absolute when `persistent`. Any other place logs an error and has none.
  static std::optional<std::string> GetSavePath(GalleryType gallery, bool dir = false,
                                                bool persistent = false) {
    return SavePathOf(gallery, dir, persistent);
  }
  // Only within the save folder.
  static void ClearDirectory(const std::string& path);

  // The scene's user interface. Without one, these three do nothing.
  void ShowPopup(const PopupRequest& request);
  void ShowMenu(bool show, bool animated, bool force);
  void ShowCredits();
  bool IsPointerOverUIElement() const;
  // It stays until the pointer is next released outside the user interface.
  void ShowTapToContinueTutorial(Vec3 position, SceneObject* parent = nullptr,
                                 bool isLocal = false);
  // The caller destroys it.
  SceneObject& ShowTapBtnTutorial(Vec3 position, SceneObject* parent = nullptr,
                                  bool isLocal = false);

  // Switches. A toggle answers the new value.
  bool ToggleMusic();
  bool ToggleSound();
  bool ToggleHandedNess() { return _leftHanded = !_leftHanded; }
  void ToggleFPSCounter() { enableFrameCounter = !enableFrameCounter; }
  bool IsMusicOn() const { return _music; }
  bool IsSoundOn() const { return _sound; }
  bool IsLeftHanded() const { return _leftHanded; }

  // Installation mode. A changed time counts from when its timer is next armed.
  InstallationTimes& Times() { return _timers.times; }
  // Starts the play time and the wait for a press afresh.
  void OnRemoteSettingsUpdated();
  void ResetAreYouStillThereTimer();
  // Also ends the play time.
  void ShowPlaytimesUpSubscribePopup();
  void SubscribeUserToMailchimp(std::string email);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Handle<UIWrapper> uiWrapper;            // It registers itself.
  std::string yourName;                   // The artist in captions. Never markup, and never saved.
  int currentSaveVersion = kSaveVersion;  // As found by the last load.
  LayerMask uiElementLayerMask;
  // Each carries a SequencePlayer. The UI root supplies them.
  Template<> tapToContinueTemplate;
  Template<> tapBtnTemplate;
  Handle<SceneObject> frameCounter;
  bool enableFrameCounter = false;
  Signal<> onSave;
  Signal<> onLoad;
  Signal<> onProgressErased;  // All of it.
  Signal<> onRestart;         // Of the whole game, before the title loads.

 private:
  void Activate(Handle<IGame> gallery);
  void OnSceneLoaded();
  void RunInstallation();
  void OnVisitorIdle();
  void StopPrompts();

  Handle<IGame> _activeMiniGame;
  ProgressKeeper _progress{*this};
  InstallationTimers _timers;
  std::vector<Handle<SceneObject>> _promptsToStopOnTap;
  bool _installationWasOn = false;
  bool _music = true;
  bool _sound = true;
  bool _leftHanded = false;
};

// The first thing that every scene does. It gives the scene its pointer input module, which
// answers what lies under a pointer; only the first scene of a run makes a manager.
GameManager& AddGameManager();

}  // namespace vlmr
