// The service that moves everything animated, once a frame: first tweens, in the order in which
// they were made, then animators and sequence players.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace vlmr {

// A component that moves with the animation phase while it is enabled.
class AnimatedComponent : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { _seat.Leave(); }
  // By this much scaled time.
  virtual void Advance(float seconds) = 0;

 private:
  Roster<AnimatedComponent>::Seat _seat;
};

class AnimationSystem : public Trackable {
 public:
  AnimationSystem();
  ~AnimationSystem() override;

  Tween Add(std::unique_ptr<TweenState> tween);
  void AdvanceManualTweens(float seconds);
  void KillTweens(const Trackable& owner);
  // Those that have ended count until the next frame.
  std::size_t TweenCount() const { return _tweens.size(); }

 private:
  friend AnimatedComponent;

  void RunFrame();
  void FreeEndedTweens();

  std::vector<std::unique_ptr<TweenState>> _tweens;
  std::vector<std::unique_ptr<TweenState>> _ended;  // Kept only for its capacity.
  Roster<AnimatedComponent> _components;
};

}  // namespace vlmr
