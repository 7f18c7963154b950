/*
 * Builds, runs and takes down one run of the game. Services sit in a list ordered by age, which
 * decides their destruction, and in a slot table that makes lookup a plain index. RunFrame
 * interleaves service phases, component steps and routine wake-ups in a fixed order, so that each
 * stage works on what the earlier ones left.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace vlmr {

Engine::Engine(EngineConfig config)
    : _config(std::move(config)),
      _clock(_config.time ? *_config.time : _systemTime),
      _world(std::make_unique<World>(_config.scenes)) {
  // Throwing here leaves the existing engine current, since no destructor runs for an object whose
  // constructor failed.
  if (_current) throw std::logic_error("An Engine exists already");
  _current = this;
  Provide<Scheduler>();
  Provide<Random>(static_cast<int>(static_cast<std::int64_t>(_clock.UnixMilliseconds())));
}

Engine::~Engine() {
  _world->_tearingDown = true;
  _world->TearDown(/*survivorsToo=*/true);
  Get<Scheduler>().StopAll();
  while (!_services.empty()) {
    OwnedService youngest = std::move(_services.back());
    _services.pop_back();
    // The entry has left the list already, so a service that this destructor provides is appended
    // and taken by a later turn of the loop.
    youngest.service.reset();
    _slots[youngest.slot] = nullptr;
  }
  _world.reset();
  _current = nullptr;
}

void Engine::ThrowNoEngine() { throw std::logic_error("There is no Engine"); }

void Engine::Start() {
  if (!_config.scenes.empty()) _world->SwitchScene(0);
}

void Engine::RunFrame() {
  Scheduler& routines = Get<Scheduler>();
  _clock.BeginFrame();
  Run(FramePhase::Begin);
  Run(FramePhase::Input);
  _world->RunFirstFrameSteps();
  Run(FramePhase::Pointer);
  while (_clock.NextFixedStep()) {
    _world->RunFrameStep(Component::kFixedUpdate);
    Run(FramePhase::Overlaps);
    routines.Resume(WaitPoint::AfterFixedStep);
  }
  _world->RunFrameStep(Component::kUpdate);
  routines.Resume(WaitPoint::AfterUpdate);
  Run(FramePhase::Animation);
  _world->RunFrameStep(Component::kLateUpdate);
  _world->RunFirstFrameSteps();
  Run(FramePhase::Cameras);
  Run(FramePhase::Layout);
  Run(FramePhase::Render);
  _world->RunFrameStep(Component::kEndOfFrame);
  routines.Resume(WaitPoint::EndOfFrame);
  _world->FinishFrame();
  Run(FramePhase::End);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  _world->ForEachLiveComponent([paused](Component& component) { component.OnPause(paused); });
}

void Engine::Quit() {
  if (std::exchange(_quit, true)) return;
  _world->ForEachLiveComponent(&Component::OnQuit);
}

std::size_t Engine::NewSlot() {
  static std::size_t slots = 0;
  return slots++;
}

void Engine::AddService(std::size_t slot, std::shared_ptr<void> service) {
  if (FindService(slot)) throw std::logic_error("A service was provided twice");
  // Slot numbers belong to the process, not the engine: if the first service here has slot 5,
  // slots 0 to 4 become null, which means absent.
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = service.get();
  // A service that gets another in its constructor is listed after it, and so destroyed before it.
  _services.push_back({slot, std::move(service)});
}

void Engine::Run(FramePhase phase) { On(phase).EmitGuarded("Engine::RunFrame"); }

Random& SharedRandom() { return Service<Random>(); }

}  // namespace vlmr
