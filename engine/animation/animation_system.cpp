#include "engine/animation/animation_system.h"

#include "engine/animation/tween_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// A tween that fails would fail again in every frame, so it ends there.
void AdvanceGuarded(TweenState& tween, float seconds) {
  if (tween.IsMember() || !tween.IsPlaying()) return;
  try {
    tween.Advance(seconds);
  } catch (const std::exception& failure) {
    tween.Kill();
    LogError("[Tween] {}", failure.what());
  }
}

}  // namespace

void AnimatedComponent::OnEnable() { Service<AnimationSystem>()._components.Join(*this, _seat); }

AnimationSystem::AnimationSystem() {
  Engine::Current().On(FramePhase::Animation).Connect(*this, &AnimationSystem::RunFrame);
}

AnimationSystem::~AnimationSystem() = default;

Tween AnimationSystem::Add(std::unique_ptr<TweenState> tween) {
  return Tween(*_tweens.emplace_back(std::move(tween)));
}

// Callbacks add to the list, hence the indices. What they add waits for the next time.
void AnimationSystem::AdvanceManualTweens(float seconds) {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    if (_tweens[i]->clock == TweenClock::Manual) AdvanceGuarded(*_tweens[i], seconds);
  }
}

void AnimationSystem::KillTweens(const Trackable& owner) {
  for (const auto& tween : _tweens) {
    if (tween->IsOwnedBy(owner)) tween->Kill();
  }
}

void AnimationSystem::RunFrame() {
  const float scaled = Time().Delta();
  const float unscaled = Time().UnscaledDelta();
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (tween.clock == TweenClock::Manual) continue;
    AdvanceGuarded(tween, tween.clock == TweenClock::Scaled ? scaled : unscaled);
  }
  _components.ForEach([scaled](AnimatedComponent& component) {
    RunGuarded("Animation", [&] { component.Advance(scaled); });
  });
  FreeEndedTweens();
}

// Only here, where no callback is running.
void AnimationSystem::FreeEndedTweens() {
  for (auto& tween : _tweens) {
    if (!tween->IsAlive()) _ended.push_back(std::move(tween));
  }
  std::erase(_tweens, nullptr);
  // Last, because what a callback has captured may make or kill tweens as it goes.
  _ended.clear();
}

Tween Launch(std::unique_ptr<TweenState> state) {
  return Service<AnimationSystem>().Add(std::move(state));
}

void KillTweens(const Trackable& owner) {
  if (auto* system = Engine::Current().Find<AnimationSystem>()) system->KillTweens(owner);
}

void AdvanceManualTweens(float seconds) { Service<AnimationSystem>().AdvanceManualTweens(seconds); }

}  // namespace vlmr
