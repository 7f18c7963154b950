// The gallery's keys for developers, read while GlobalGameSettings' EnableKeyboardDebug is on.
//
//   1 to 9  send a cube                           W, R  restart
//   Space   solve and go on (with Ctrl: stay)     T     one level back
//   Ctrl+C  complete the level                    E     new seed
//   F       complete them all                     U     new crossings
//   D       show the solution                     J     search a seed
//   O       direction overlays                    Y     shuffle the wall
#pragma once

#include "galleries/boogie_woogie/play/zeduze_duraru_manager.h"

namespace vlmr::ZeduzeDuraru {

class BWDebugKeys final : public Component {
 public:
  explicit BWDebugKeys(ZeduzeDuraruManager& manager) : _manager(manager) {}

  // Opens, solves and photographs it.
  Task<> CompleteLevel(int index);
  // From the current level on.
  Task<> DebugFastForwardGame(int completeTilleLevelIndex);
  // After the level in progress.
  void CancelDebugFastForward() { _requestCancelDebugFastForward = true; }

  void Update() override;

  float deltaFireTime = 0.2f;  // Seconds between two solves.
  int transposeAnimationStepSize = 1;
  float transposeAnimationStepDuration = 0.25f;

 private:
  void ReadEntranceKeys();
  void Solve(bool goOn);
  void SearchSeed();
  void ToggleTransposing();

  Handle<ZeduzeDuraruManager> _manager;
  double _fireTime = 0;
  Routine _completing, _transposeRoutine;
  bool _requestCancelDebugFastForward = false;
};

}  // namespace vlmr::ZeduzeDuraru
