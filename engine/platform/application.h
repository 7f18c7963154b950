// An Engine in a window, and the loop that runs it.
#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/engine.h"

namespace vlmr {

class Window;

class Application {
 public:
  // Throws MissingPlatform without a display or without OpenGL ES 3.
  Application(EngineConfig config, std::string title, Vec2i windowSize = {1280, 720});

  // Shows the window and loads the first scene.
  void Start();
  void RunFrame();
  // Starts, runs frames at the display's pace until the game is to end, and gives the quit step.
  void Run();

 private:
  double FrameInterval();
  void SetMinimised(bool minimised);

  Engine _engine;
  Window& _window;  // Older than every service that draws, so its context outlives them.
  bool _minimised = false;
  // What a scene load and the new scene's first frame free stays with the process, scattered
  // through the heap, until it is trimmed once that frame is shown; so does what a scene lets go
  // of, until the end of the frame in which it tells so.
  int _framesUntilTrim = 0;
  Trackable _sceneWatch;
};

}  // namespace vlmr
