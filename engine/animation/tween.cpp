/*
 * Gives callers a handle on a tween, and makes the tweens that move a value through a getter and a
 * setter. Settings and commands go through State(), so on a tween that has ended they do nothing,
 * and a chain of calls simply runs on. Launch hands each new state to the AnimationSystem, which
 * owns it; the handle only refers to it.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

namespace vlmr {
namespace {

// Moves the four channels of a Tweenable. Unless From has set the start, it is read at the first
// Show and not when the tween is made, so what happens to the target before then counts.
class ValueTween final : public TweenState {
 public:
  ValueTween(const Trackable& owner, std::function<Tweenable()> get,
             std::function<void(Tweenable)> set, Tweenable to, float seconds)
      : TweenState(owner, seconds), _get(std::move(get)), _set(std::move(set)), _to(to.channels) {
    ease = kDefaultEase;
  }

  void SetStart(Tweenable start) override {
    _from = start.channels;
    // The target takes the start value at once, without waiting for the next step.
    _set(start);
  }

 private:
  void Show(float progress, long cycle) override {
    if (!_from) _from = _get().channels;
    // From 10 to 20, cycle 2 at progress 0.5 becomes 2.5 and gives 35, so each cycle goes on where
    // the one before ended.
    if (loopType == LoopType::Incremental) progress += static_cast<float>(cycle);
    if (relative) return ShowAdded(progress);
    // At 1 the target value is set as it was given, free of rounding.
    _set(progress == 1 ? _to : LerpUnclamped(*_from, _to, progress));
  }

  // What others did to the target since the last step moves the start along.
  void ShowAdded(float progress) {
    // If the last step left 5 and the getter now gives 7, the start rises by 2 and the outside
    // change is kept.
    if (_left) *_from += _get().channels - *_left;
    // Here _to is a distance: from 10 with a _to of 4, half the progress gives 12.
    _set(*_from + _to * progress);
    // The setter may have ended the tween. The value is read back, so that a change the setter
    // itself makes, such as rounding, does not pass for an outside one.
    if (IsAlive()) _left = _get().channels;
  }

  std::function<Tweenable()> _get;
  std::function<void(Tweenable)> _set;
  std::optional<Vec4> _from;
  Vec4 _to;
  std::optional<Vec4> _left;  // The target's value after the last step.
};

}  // namespace

Tween::Tween(TweenState& state) : _state(state) {}

// Null as well for a tween that has ended but is not yet freed.
TweenState* Tween::State() const { return _state && _state->IsAlive() ? _state.Get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* state = State()) {
    state->ease = ease;
    // Drops a curve set earlier, so that this ease counts.
    state->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  // A curve without keys evaluates to 0 everywhere and would hold the value at its start.
  if (curve.Keys.empty()) return SetEase(Ease::Linear);
  if (TweenState* state = State()) state->curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // The comparison is false for NaN too, which thus becomes 0.
  if (TweenState* state = State()) state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenState* state = State()) {
    // A count of 0 still plays once.
    state->loops = count < 0 ? kEndless : std::max(count, 1);
    state->loopType = type;
  }
  return *this;
}

Tween Tween::SetClock(TweenClock clock) const {
  if (TweenState* state = State()) state->clock = clock;
  return *this;
}

Tween Tween::From(Tweenable start) const {
  if (TweenState* state = State()) state->SetStart(start);
  return *this;
}

Tween Tween::Relative() const {
  if (TweenState* state = State()) state->relative = true;
  return *this;
}

Tween Tween::OwnedBy(const Trackable& owner) const {
  // A later call replaces this second owner; the one given at the start stays.
  if (TweenState* state = State()) state->secondOwner = owner.Life();
  return *this;
}

Tween Tween::Reusable() const {
  if (TweenState* state = State()) state->reusable = true;
  Rewind();
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  return Listen(&TweenState::started, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
  return Listen(&TweenState::updated, std::move(callback));
}

Tween Tween::OnLoop(Callback callback) const {
  return Listen(&TweenState::looped, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
  return Listen(&TweenState::completed, std::move(callback));
}

Tween Tween::Listen(Signal<> TweenState::*event, Callback callback) const {
  if (TweenState* state = State(); state && callback) {
    (state->*event).Connect(*state, std::move(callback));
  }
  return *this;
}

void Tween::Kill() const {
  if (TweenState* state = State()) state->Kill();
}

void Tween::Complete() const {
  if (TweenState* state = State()) state->Complete();
}

void Tween::Pause() const {
  if (TweenState* state = State()) state->Pause();
}

void Tween::PlayForward() const {
  if (TweenState* state = State()) state->Play(false);
}

void Tween::PlayBackwards() const {
  if (TweenState* state = State()) state->Play(true);
}

void Tween::Restart() const {
  Rewind();
  PlayForward();
}

void Tween::Rewind() const {
  if (TweenState* state = State()) state->Rewind();
}

bool Tween::IsAlive() const { return State() != nullptr; }

bool Tween::IsPlaying() const { return _state && _state->IsPlaying(); }

float Tween::TotalSeconds() const {
  return IsAlive() ? static_cast<float>(_state->TotalSeconds()) : 0;
}

WaitUntil Tween::operator co_await() const {
  // Captures the reference to the state and not this handle, which may be a temporary. A state
  // that has been freed counts as finished, so the wait also ends after a kill.
  return WaitUntil([state = _state] { return !state || state->IsFinished(); });
}

Tween detail::MakeValueTween(const Trackable& owner, std::function<Tweenable()> get,
                             std::function<void(Tweenable)> set, Tweenable to, float seconds) {
  return Launch(std::make_unique<ValueTween>(owner, std::move(get), std::move(set), to, seconds));
}

Tween TweenValue(const Trackable& owner, float from, float to, float seconds,
                 std::function<void(float)> set) {
  // The getter keeps returning the given number, so the start does not depend on what the setter
  // writes to.
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenInt(const Trackable& owner, int from, int to, float seconds,
               std::function<void(int)> set) {
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween CallAfter(const Trackable& owner, float seconds, Tween::Callback callback) {
  // A plain TweenState has no value to move: its length is the wait, and its completion makes the
  // call.
  return Launch(std::make_unique<TweenState>(owner, seconds)).OnComplete(std::move(callback));
}

}  // namespace vlmr
