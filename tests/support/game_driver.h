// Runs the real engine off-screen, on a hand-stepped clock and in folders of its own.
//
//   GameDriver game({.scenes = MuseumScenes()});
//   game.Tap("UndoButton");
//   ASSERT_TRUE(game.RunUntil([&] { return board.IsIdle(); }, 2));
//
// An error in the log fails the test, unless the test takes it with Log().TakeErrors().
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/type_name.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "tests/support/input_driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace vlmr {

class Application;

struct DriverOptions {
  std::vector<SceneDefinition> scenes;  // Without any, the test creates its objects itself.
  Vec2i size{1280, 720};
  bool development = false;
  float frameTime = 1.0f / 60;
  bool rasterise = false;  // Every frame; screenshots and captures are drawn either way.
  // The engine reads the system's clock, so that work that is measured by the clock, such as a
  // slice of a tree's growth, takes what it takes. Deadlines still count the frame times.
  bool realClock = false;
  // Runs at every launch, once the Engine exists and before the first scene loads.
  std::function<void()> beforeStart;
};

class GameDriver : public InputDriver {
 public:
  explicit GameDriver(DriverOptions options = {});
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;
  ~GameDriver() override;

  // Time, in seconds.
  void RunFrames(int count = 1) override;
  void RunFor(double seconds) override;
  // Fails the test and answers false when the deadline passes first.
  bool RunUntil(const std::function<bool()>& condition, double deadline);
  void SetFrameTime(float seconds) { _options.frameTime = seconds; }
  ManualTimeSource& TimeSource() { return _time; }

  // The run. The folders, the clock and the log outlast it.
  void Quit();
  void Launch();
  void Relaunch();
  // Ends the run without its quit step.
  void Abandon();
  // As when the window loses the focus and gets it back.
  void PauseAndResume();
  void Resize(Vec2i size);
  // Loads the scene and runs its first frame.
  void LoadScene(std::string_view name);

  // These throw when there is no such thing. A path is as for SceneObject::Find; an active object
  // is preferred.
  SceneObject& Object(std::string_view path) const override;
  template <typename T>
  T& Find() const {
    T* found = TheWorld().Find<T>();
    if (!found) found = TheWorld().Find<T>(Inactive::Include);
    if (!found) throw std::runtime_error("There is no " + TypeName(typeid(T)));
    return *found;
  }
  bool IsActive(std::string_view path) const { return TheWorld().FindByName(path) != nullptr; }

  // The screen as it is now. With a path, it is also written there as a PNG.
  Bitmap Screenshot(const std::string& path = {}) const;

  LogCapture& Log() { return _log; }
  UserFolders Folders() const { return {_home / "data", _home / "config"}; }

 private:
  DriverOptions _options;
  LogCapture _log;
  TempFolder _home;
  ManualTimeSource _time;
  std::unique_ptr<Application> _application;
};

}  // namespace vlmr
