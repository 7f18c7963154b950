// Aids for working on the gallery: the debug keys, the fast-forward, and the layout for a display
// that stands on its side.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

namespace vlmr::CompositionRedBlueYellow {

class ZandrelManager;

class CompositionDebugTools final : public Component {
 public:
  explicit CompositionDebugTools(ZandrelManager& manager);

  void SetDebugLevel(int levelIndex) const;
  void DebugLoadStartRoom() const;
  Task<> StartGameAtLevelIndex(int startLevelIndex) const;

  // Builds and photographs every level from the current one on. It stores no scores.
  Task<> DebugFastForwardGame(int completeTilleLevelIndex);
  void CompleteGameSecretButtonPressed();
  // Takes effect after the level at hand.
  void CancelDebugFastForward() { _cancelDebugFastForwardRequested = true; }

  void TogglePortraitMode();

  void OnEnable() override { ShowLayout(); }
  void Update() override;

  std::vector<Handle<SceneObject>> turnedInPortrait, landscapeSigns, portraitSigns;
  // Seconds.
  float deltaFireTime = 0.2f;
  float delayGameAutoComplete = 0.2f;
  float transposeAnimationStepDuration = 0.25f;
  int transposeAnimationStepSize = 1;

 private:
  void HandleCameraKeys() const;
  void HandleLevelKeys();
  void HandleOverlayKeys() const;
  void HandleWallKeys();
  void HoldFire();
  void ShowLayout() const;
  Task<> CompleteLevelDebug(int index) const;

  Handle<ZandrelManager> _manager;
  double _fireTime = 0;  // Until then the key that solves a level is ignored.
  bool _portraitMode = false;
  bool _cancelDebugFastForwardRequested = false;
  Routine _transposeRoutine, _fastForward;
};

// Shows its object's children only in installation mode, or only outside it.
class CheckDisplayInstallationMode final : public Component {
 public:
  explicit CheckDisplayInstallationMode(bool displayInInstallationMode = false)
      : _displayInInstallationMode(displayInInstallationMode) {}

  void CheckDisplayChildren() const;

  void OnCreate() override { CheckDisplayChildren(); }
  void Update() override { CheckDisplayChildren(); }

 private:
  bool _displayInInstallationMode;
};

}  // namespace vlmr::CompositionRedBlueYellow
