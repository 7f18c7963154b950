// The gallery's aids for its developers. The keys work while keyboard debugging is on:
//
//   Space  finish the level      Ctrl+Space  open the exit and go there
//   Ctrl+Q previous level        Ctrl+W      next level
//   E      new seed              R           generate the level again
//   B      drive to the exit     Y           shuffle the wall's pictures
#pragma once

#include "galleries/city_grid/play/game_manager.h"

namespace vlmr::DarIrovUved {

class NYCDebugControls final : public Component {
 public:
  explicit NYCDebugControls(NYCGameManager& manager) : _manager(manager) {}

  // Visits and photographs every level from the current one on.
  void UE_OnDebugFastForwardPressed(float showLevelForSeconds);
  void CancelDebugFastForward() { _debugFastForwardRoutine.Stop(); }
  void TakePaintingSnapshotDebug();
  // Generates all levels before that one.
  void Debug_GenerateToLevelX(int levelIndex);

  void OnCreate() override;
  void Update() override;

  float transposeAnimationStepDuration = 0.5f;
  int transposeAnimationStepSize = 4;

 private:
  void SkipToExit();
  void Toggle(Routine& routine, Task<> task);
  Task<> AutoPlay();
  Task<> FastForward(float showLevelForSeconds);

  Handle<NYCGameManager> _manager;
  Routine _autoPlayRoutine, _transposeRoutine, _debugFastForwardRoutine;
};

}  // namespace vlmr::DarIrovUved
