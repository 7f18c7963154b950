// Frame time that reads 0 while play is paused, as it is under a tutorial.
#pragma once

#include "engine/scene/engine.h"

namespace vlmr {

class GameTime {
 public:
  static bool IsPaused() { return Service<GameTime>()._paused; }
  static void SetPaused(bool paused) { Service<GameTime>()._paused = paused; }

  static float DeltaTime() { return IsPaused() ? 0 : Time().Delta(); }
  static float UnscaledDeltaTime() { return IsPaused() ? 0 : Time().UnscaledDelta(); }

 private:
  bool _paused = false;
};

}  // namespace vlmr
