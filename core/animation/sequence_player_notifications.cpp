/*
 * Turns a player's signals into richer events, with a routine that samples the player's time once
 * a frame. That routine finds wraps and holds by comparing the time with _lastTime, and the stop
 * handler reads the same field to tell a natural end from an early stop. Enabling connects and
 * starts the watch; disabling undoes both.
 */
#include "core/animation/sequence_player_notifications.h"

#include "engine/scene/engine.h"

namespace vlmr {
namespace {

struct SharedSequenceEvents {
  Signal<> played;
};

}  // namespace

Signal<>& SequencePlayerNotifications::Played() { return Service<SharedSequenceEvents>().played; }

void SequencePlayerNotifications::OnEnable() {
  if (!_director) return;
  _director->played.Connect(*this, &SequencePlayerNotifications::Director_Played);
  _director->paused.Connect(*this, &SequencePlayerNotifications::Director_Paused);
  _director->stopped.Connect(*this, &SequencePlayerNotifications::Director_Stopped);
  StartWatching();
}

// A player that plays on awake has usually begun before this component was listening.
void SequencePlayerNotifications::OnFirstFrame() {
  if (_director && _director->playOnAwake && !_heardPlay) Director_Played();
}

void SequencePlayerNotifications::OnDisable() {
  _watchRoutine.Stop();
  if (!_director) return;
  _director->played.Disconnect(*this);
  _director->paused.Disconnect(*this);
  _director->stopped.Disconnect(*this);
}

void SequencePlayerNotifications::Director_Played() {
  _heardPlay = true;
  StartWatching();
  StateChanged.Emit(SequenceState::Playing);
  Played().Emit();
  WiredPlayed.Emit();
}

// Here and below the watch ends before anyone hears, since a listener may play again.
void SequencePlayerNotifications::Director_Paused() {
  _watchRoutine.Stop();
  StateChanged.Emit(SequenceState::Paused);
  Paused.Emit();
  WiredPaused.Emit();
}

void SequencePlayerNotifications::Director_Stopped() {
  _watchRoutine.Stop();
  // With a duration of 10 and frames of 0.02, a last time of 9.99 counts as completed and 5 does
  // not. kNever fails too.
  const bool completed = _director->Duration() <= _lastTime + Time().Delta();
  if (completed) _lastTime = kNever;
  StateChanged.Emit(SequenceState::Stopped);
  Stopped.Emit();
  WiredStopped.Emit();
  if (!completed) return;
  Completed.Emit();
  WiredCompleted.Emit();
}

void SequencePlayerNotifications::StartWatching() {
  // OnEnable may already have started the watch, and a second one would report wraps twice.
  if (!_watchRoutine.IsRunning()) _watchRoutine = StartRoutine(WatchDirector());
}

Task<> SequencePlayerNotifications::WatchDirector() {
  // From kNever, the first comparison can show neither a step back nor a standstill.
  _lastTime = kNever;
  while (_director && _director->CurrentTime() < kEpsilon) co_await NextFrame();
  while (_director) {
    const double time = _director->CurrentTime();
    const WrapMode mode = _director->wrapMode;
    // Standing still anywhere else is a late resume or a time scale of 0.
    const bool heldAtEnd = time - _lastTime < kEpsilon && time >= _director->Duration();
    // In a loop of 10 seconds, going from 9.9 to 0.1 is a wrap.
    if (time < _lastTime || heldAtEnd) {
      Wrapped.Emit(mode);
      WiredWrapped.Emit();
      if (mode == WrapMode::Hold) co_return;
    }
    _lastTime = time;
    co_await NextFrame();
  }
}

}  // namespace vlmr
