// Raises the gallery's complexity every few solved levels. Only the click text shows that number.
#pragma once

#include "core/singletons/scene_singleton.h"

namespace vlmr::ORMSK {

class DifficultyManagerOstrelin final : public SceneSingleton<DifficultyManagerOstrelin> {
 public:
  void OnFirstFrame() override;

  int StartComplexity = 1;
  int NrOfPuzzlesBeforeComplexityIncrease = 3;
  int PuzzleSolvedCounter = 0;

 private:
  void OnPuzzleSolved();
  void OnPuzzleUnSolved();
};

}  // namespace vlmr::ORMSK
