// Emits at once and then again and again, until its object is deactivated.
#pragma once

#include "core/helpers/hv_random.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vlmr {

class RaiseEventAtRandomInterval final : public Component {
 public:
  // Seconds of scaled time.
  RaiseEventAtRandomInterval(Vec2 intervalMinMax, bool startOnAwake)
      : _intervalMinMax(intervalMinMax), _startOnAwake(startOnAwake) {}

  void StartEventRoutine() { StartRoutine(KeepRaising()); }
  void RaiseEvent() { event.Emit(); }

  void OnCreate() override {
    if (_startOnAwake) StartEventRoutine();
  }

  Signal<> event;

 private:
  Task<> KeepRaising() {
    for (;;) {
      RaiseEvent();
      co_await WaitSeconds(HVRandom::RangeMinMax(DecorationRandom(), _intervalMinMax));
    }
  }

  Vec2 _intervalMinMax;
  bool _startOnAwake;
};

}  // namespace vlmr
