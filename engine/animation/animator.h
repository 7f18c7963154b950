// Plays one of several named clips on its object while it is enabled. It starts in the first state,
// and again each time that its object is activated.
//
//   Animator& animator = figure.Add<Animator>();
//   animator.AddState({.name = "Idle", .clip = idle}).AddState({.name = "Walk", .clip = walk});
//   animator.SetTrigger("Walk");
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"

namespace vlmr {

// The two float parameters that every state follows.
inline constexpr std::string_view kSpeedParameter = "Speed";  // 1 until it is set.
// A share of the clip's length by which a looping clip is shifted.
inline constexpr std::string_view kCycleOffsetParameter = "CycleOffset";

struct AnimatorState {
  std::string name;  // Also the trigger that leads to it from any state.
  AnimationClip clip;
  std::string next{};  // The state that follows when the clip has played once; none when empty.
};

class Animator : public AnimatedComponent {
 public:
  Animator& AddState(AnimatorState state);

  // The state starts over in the next animation phase. An unknown trigger logs a warning.
  void SetTrigger(std::string_view name);
  // Empty without states.
  std::string_view StateName() const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  void Advance(float seconds) override;
  void OnDisable() override;

 private:
  std::optional<std::size_t> FindState(std::string_view name) const;

  std::deque<AnimatorState> _states;  // A clip that is being sampled must not move.
  std::map<std::string, float, std::less<>> _parameters{{std::string(kSpeedParameter), 1.0f}};
  std::size_t _current = 0;
  std::optional<std::size_t> _triggered;
  double _time = 0;  // Seconds into the current clip.
};

}  // namespace vlmr
