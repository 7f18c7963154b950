/*
 * Builds an Application with a headless configuration, moves a hand-stepped clock on by one frame
 * time before each frame, and tears the run down again. One driver can go through several runs,
 * because the options, folders, clock and log belong to the driver and not to the Application. The
 * steps on windows, scenes and pictures reach the engine through its current instance, so they
 * need a launched run.
 */
#include "tests/support/game_driver.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"

namespace vlmr {

GameDriver::GameDriver(DriverOptions options) : _options(std::move(options)) { Launch(); }

GameDriver::~GameDriver() {
  // Comes before the log is read, so that errors logged during the shutdown fail the test too.
  Quit();
  for (const std::string& error : _log.Errors()) ADD_FAILURE() << "Logged: " << error;
}

void GameDriver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _time.Advance(_options.frameTime);
    _application->RunFrame();
  }
}

void GameDriver::RunFor(double seconds) {
  // Rounds up to whole frames. The small subtraction keeps a rounding error from costing a frame:
  // 30.0000001 still gives 30, while 30.6 gives 31.
  RunFrames(CeilToInt(static_cast<float>(seconds / _options.frameTime - 1e-3)));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double deadline) {
  const double end = _time.Steady() + deadline;
  // The condition is asked before the deadline, so one that holds already costs no frame, and one
  // that comes true in the last frame still passes.
  while (!condition()) {
    if (_time.Steady() >= end) {
      ADD_FAILURE() << "Still waiting after " << deadline << " s in " << TheWorld().SceneName();
      return false;
    }
    RunFrames();
  }
  return true;
}

void GameDriver::Quit() {
  // Without a run this does nothing, so the destructor may follow a test's own Quit or Abandon.
  if (_application) Engine::Current().Quit();
  Abandon();
}

void GameDriver::Launch() {
  _application =
      std::make_unique<Application>(EngineConfig{.scenes = _options.scenes,
                                                 .folders = Folders(),
                                                 .time = _options.realClock ? nullptr : &_time,
                                                 .development = _options.development,
                                                 .headless = true},
                                    "Test", _options.size);
  Service<Graphics>().SetRasterising(_options.rasterise);
  if (_options.beforeStart) _options.beforeStart();
  _application->Start();
}

void GameDriver::Relaunch() {
  // Launch alone would construct the new Application before the assignment destroyed the old one.
  Quit();
  Launch();
}

void GameDriver::Abandon() { _application.reset(); }

void GameDriver::PauseAndResume() {
  Engine::Current().SetPaused(true);
  RunFrames();
  Engine::Current().SetPaused(false);
}

void GameDriver::Resize(Vec2i size) {
  // Kept in the options, so that a later Relaunch has this size as well.
  _options.size = size;
  Engine::Current().Find<Window>()->SetMode({size.x, size.y}, false);
  RunFrames(2);
}

void GameDriver::LoadScene(std::string_view name) {
  TheWorld().LoadScene(name);
  RunFrames(2);
}

Bitmap GameDriver::Screenshot(const std::string& path) const {
  Bitmap picture = Service<Graphics>().Screenshot();
  if (!path.empty()) ReplaceFile(path, picture.EncodePng());
  return picture;
}

SceneObject& GameDriver::Object(std::string_view path) const {
  SceneObject* found = TheWorld().FindByName(path);
  if (!found) found = TheWorld().FindByName(path, Inactive::Include);
  if (!found) throw std::runtime_error("There is no object " + std::string(path));
  return *found;
}

}  // namespace vlmr
