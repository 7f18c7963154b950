#include "engine/platform/application.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace vlmr {

Application::Application(EngineConfig config, std::string title, Vec2i windowSize)
    : _engine(std::move(config)),
      _window(_engine.Provide<Window>(std::move(title), windowSize, _engine.Config().headless)) {
  Display& display = _engine.Provide<Display>(&_window);
  display.RestoreMode();
  display.SetVerticalSyncCount(1);
  _engine.Get<Graphics>();
  _engine.Get<EventSystem>();
  // It loads at the end of a frame, and its pictures reach the driver in the next.
  _engine.Objects().sceneLoaded.Connect(_sceneWatch, [this] { _framesUntilTrim = 2; });
  _engine.Objects().heapLetGo.Connect(_sceneWatch,
                                      [this] { _framesUntilTrim = std::max(_framesUntilTrim, 1); });
}

void Application::Start() {
  _window.Show();
  _engine.Get<Display>().Refresh();
  _engine.Start();
}

void Application::RunFrame() {
  RunGuarded("Display::resized", [this] { _engine.Get<Display>().Refresh(); });
  _engine.RunFrame();
  if (_engine.Get<Graphics>().IsRasterising()) _window.Present();
  if (_framesUntilTrim > 0 && --_framesUntilTrim == 0) malloc_trim(0);
}

void Application::Run() {
  Start();

  double due = 0;  // When the next frame may start.
  long frames = 0;
  double firstFrame = 0;
  while (!_window.IsCloseRequested() && !_engine.IsQuitRequested()) {
    _window.PumpEvents();
    _engine.SetPaused(_window.IsInBackground());
    SetMinimised(_window.IsMinimised());
    if (_minimised) {
      _window.WaitForEvent();
      continue;
    }
    RunFrame();
    const double now = _engine.Time().RealSinceStart();
    if (frames++ == 0) {
      firstFrame = now;
      LogInfo("First frame shown");
    }
    due = std::max(due + FrameInterval(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
  }
  LogInfo("Frames a second: {:.1f}", (frames - 1) / (_engine.Time().RealSinceStart() - firstFrame));
  _engine.Get<Display>().RememberWindowSize();
  _engine.Quit();
}

// A minimised game runs no frames, and its sound sleeps too, so that it costs next to nothing.
void Application::SetMinimised(bool minimised) {
  if (std::exchange(_minimised, minimised) == minimised) return;
  if (Audio* audio = _engine.Find<Audio>()) audio->SetSuspended(minimised);
}

// Drivers may ignore vertical sync, so the loop always keeps a pace of its own. Under vertical sync
// that pace is a little quick, which leaves the timing to the display.
double Application::FrameInterval() {
  constexpr double kSyncLeeway = 0.98;
  const Display& display = _engine.Get<Display>();
  const int refreshRate = display.Current().refreshRate;
  if (display.VerticalSyncCount() > 0) {
    return kSyncLeeway * display.VerticalSyncCount() / refreshRate;
  }
  return 1.0 / (display.targetFrameRate > 0 ? display.targetFrameRate : refreshRate);
}

}  // namespace vlmr
