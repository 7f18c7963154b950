/*
 * Poses its object with one of its clips, chosen by name. SetTrigger only notes the wanted state;
 * the next Advance takes it up, starts the clock at 0, moves it on by the speed parameter and
 * samples the clip. A state's successor goes through the same trigger.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

Animator& Animator::AddState(AnimatorState state) {
  _states.push_back(std::move(state));
  return *this;
}

void Animator::SetTrigger(std::string_view name) {
  if (const auto state = FindState(name)) {
    _triggered = state;
  } else {
    LogWarning("[Animator] {} has no state \"{}\"", Object().Path(), name);
  }
}

std::string_view Animator::StateName() const {
  return _states.empty() ? std::string_view() : _states[_current].name;
}

void Animator::SetFloat(std::string_view name, float value) {
  auto found = _parameters.find(name);
  if (found == _parameters.end()) found = _parameters.emplace(name, 0).first;
  found->second = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::Advance(float seconds) {
  if (_states.empty()) return;
  if (const auto triggered = std::exchange(_triggered, std::nullopt)) {
    _current = *triggered;
    _time = 0;
  }
  _time += seconds * GetFloat(kSpeedParameter);

  const AnimatorState& state = _states[_current];
  const float length = state.clip.Length();
  // This call still samples the old clip; the switch comes with the next Advance, and time beyond
  // the length is dropped.
  if (!state.next.empty() && _time >= length) SetTrigger(state.next);
  // An offset of 0.25 on a clip of 2 seconds samples it 0.5 seconds ahead. _time itself stays
  // unshifted.
  const float offset = state.clip.IsLooping() ? GetFloat(kCycleOffsetParameter) * length : 0;
  state.clip.Sample(Object(), _time + offset);
}

void Animator::OnDisable() {
  AnimatedComponent::OnDisable();
  // Disabled alone on an active object, it keeps its state and time.
  if (Object().IsActiveInHierarchy()) return;
  _current = 0;
  _time = 0;
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace vlmr
