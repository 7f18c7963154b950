// One run of the game. The Engine owns everything that outlives a scene, so that a test can start,
// quit and relaunch the game within one process. At most one exists at a time.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/folders.h"
#include "engine/base/signal.h"

namespace vlmr {

class Random;
class World;

// A scene is a function that creates objects. None of their steps runs before it has returned.
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

struct EngineConfig {
  std::vector<SceneDefinition> scenes;  // In build order; the first one opens the game.
  UserFolders folders;
  const TimeSource* time = nullptr;  // The system's clocks when left out.
  bool development = false;
  // Without a player: no visible window, no sound device, no browser, English as the system's
  // language.
  bool headless = false;
};

// The places in a frame at which the engine's services work, in order. The steps of components
// and routines run in between, as the comments show.
enum class FramePhase {
  Begin,  // Results from other threads arrive.
  Input,  // Device events become this frame's input state.
  // First-frame steps.
  Pointer,  // Pointer events and gestures are delivered.
  // For each fixed step: FixedUpdate, then Overlaps, then routines that wait for it.
  Overlaps,
  // Update, then routines.
  Animation,
  // LateUpdate.
  Cameras,
  Layout,
  Render,
  // OnEndOfFrame, routines that wait for it, destruction, and a requested scene load.
  End,
  Count
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys the objects, then the services, the youngest first.
  ~Engine();

  static Engine& Current() {
    if (!_current) [[unlikely]]
      ThrowNoEngine();
    return *_current;
  }
  static bool Exists() { return _current != nullptr; }

  // Loads the first scene, if there is one.
  void Start();
  void RunFrame();
  // Gives every live component its pause step, when the state changes.
  void SetPaused(bool paused);
  // Gives every live component its quit step, once.
  void Quit();
  // Asks the main loop to quit after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  const EngineConfig& Config() const { return _config; }
  bool IsDevelopment() const { return _config.development; }
  Clock& Time() { return _clock; }
  World& Objects() { return *_world; }
  Signal<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

  // The run's one T: a service, or the home of state that would otherwise be static. It is
  // default-constructed on first use, unless Provide made it before.
  template <typename T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    return Provide<T>();
  }
  template <typename T>
  T* Find() {
    return static_cast<T*>(FindService(SlotOf<T>()));
  }
  template <typename T, typename Concrete = T, typename... Args>
  T& Provide(Args&&... args) {
    const std::shared_ptr<T> service = std::make_shared<Concrete>(std::forward<Args>(args)...);
    AddService(SlotOf<T>(), service);
    return *service;
  }

 private:
  [[noreturn]] static void ThrowNoEngine();

  static inline Engine* _current = nullptr;
  struct OwnedService {
    std::size_t slot;
    std::shared_ptr<void> service;
  };

  static std::size_t NewSlot();
  template <typename T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  void* FindService(std::size_t slot) const {
    return slot < _slots.size() ? _slots[slot] : nullptr;
  }
  void AddService(std::size_t slot, std::shared_ptr<void> service);
  void Run(FramePhase phase);

  EngineConfig _config;
  SystemTimeSource _systemTime;
  Clock _clock;
  std::array<Signal<>, static_cast<std::size_t>(FramePhase::Count)> _phases;
  std::vector<void*> _slots;
  std::vector<OwnedService> _services;  // Oldest first.
  std::unique_ptr<World> _world;
  bool _paused = false;
  bool _quitRequested = false;
  bool _quit = false;
};

template <typename T>
T& Service() {
  return Engine::Current().Get<T>();
}

inline Clock& Time() { return Engine::Current().Time(); }

// The generator that the galleries seed for each level. Rules take it as a parameter.
Random& SharedRandom();

}  // namespace vlmr
