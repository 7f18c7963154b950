/*
 * Turns elapsed time into the eased progress that a subclass shows, and sends out the callbacks on
 * the way. Advance, Rewind and Complete move the tween through MoveTo, which either returns it to
 * its start or crosses cycles, shows a value and perhaps finishes. Callbacks run in the middle of
 * a move and may change the same tween, so each step notes the revision beforehand and stops once
 * it differs or the tween is dead.
 */
#include "engine/animation/tween_state.h"

namespace vlmr {
namespace {

// Frame times are floats; without this a tween of whole frames would often need one more.
constexpr double kTolerance = 1e-5;
// Cycles far shorter than a frame are passed over, so that they cannot stall it.
constexpr long kMaxCyclesPerMove = 64;

}  // namespace

TweenState::TweenState(const Trackable& owner, double cycleSeconds)
    : _cycleSeconds(cycleSeconds > 0 ? cycleSeconds : 0), _owner(owner.Life()) {}

bool TweenState::IsAlive() const {
  if (_killed || !_owner.IsAlive() || (secondOwner && !secondOwner->IsAlive())) return false;
  return !_isMember || (_sequence && _sequence->IsAlive());
}

bool TweenState::IsOwnedBy(const Trackable& owner) const {
  return _owner == owner.Life() || secondOwner == owner.Life();
}

bool TweenState::IsPlaying() const {
  if (!IsAlive()) return false;
  return _isMember ? !_atEnd && _sequence->IsPlaying() : _playing;
}

double TweenState::TotalSeconds() const {
  return loops == kEndless ? kForever : delay + _cycleSeconds * loops;
}

void TweenState::Advance(float seconds) {
  if (!_backwards) {
    const double time = _time + seconds;
    MoveTo(time + kTolerance >= TotalSeconds() ? kForever : time);
  } else if (_time - seconds > delay + kTolerance) {
    MoveTo(_time - seconds);
  } else {
    Rewind();
    if (!reusable) Kill();
  }
}

void TweenState::Play(bool backwards) {
  _backwards = backwards;
  _paused = false;
  _playing = backwards || !_atEnd;
}

// Remembers that it was playing, so that a paused reusable tween does not count as finished. One
// at rest is not marked.
void TweenState::Pause() {
  _paused = _paused || _playing;
  _playing = false;
}

void TweenState::Rewind() {
  ++_revision;
  _playing = _paused = false;
  // Not 0: without a delay, 0 already lies past the start, and LeaveStart would not run to put the
  // start value back.
  MoveTo(-1);
}

void TweenState::Complete() {
  if (loops == kEndless) return Kill();
  if (_atEnd) return;
  ++_revision;
  MoveTo(kForever);
}

void TweenState::Kill() { _killed = true; }

void TweenState::Enter(TweenState& sequence) {
  _isMember = true;
  _sequence = sequence;
  if (loops == kEndless) loops = 1;
}

void TweenState::MoveTo(double time) {
  const bool atEnd = time >= TotalSeconds();
  // A sequence keeps sending infinity to members that are over; this lets them complete only once
  // until time has moved back.
  if (!IsAlive() || (atEnd && _atEnd)) return;
  _time = Clamp(time, 0.0, TotalSeconds());
  _atEnd = atEnd;
  if (time < delay) return LeaveStart();

  const int revision = _revision;
  if (!std::exchange(_entered, true)) started.Emit();
  if (!IsInterrupted(revision)) MoveWithin(_time - delay, atEnd);
  if (!IsInterrupted(revision)) updated.Emit();
  if (!IsInterrupted(revision) && atEnd) Finish();
}

void TweenState::LeaveStart() {
  if (!std::exchange(_entered, false)) return;
  _cycle = 0;
  Show(curve ? curve->Evaluate(0) : 0, 0);
  Unwind();
}

void TweenState::MoveWithin(double position, bool atEnd) {
  const int revision = _revision;
  // Only an endless tween gets here with a cycle of no length. It shows its end value and never
  // loops, which also avoids dividing by zero.
  if (!atEnd && _cycleSeconds == 0) return ShowFraction(1);
  const double cycles = atEnd ? loops : std::min(position / _cycleSeconds, 1e15);
  long cycle = static_cast<long>(cycles);
  // At the end of 3 cycles the quotient is 3 but the cycle stays 2, so the fraction is 1 and the
  // last cycle's end is shown, not its start. At 5 seconds with cycles of 2, it is cycle 2 at 0.5.
  if (loops != kEndless) cycle = std::min<long>(cycle, loops - 1);
  CrossCycles(cycle);
  if (!IsInterrupted(revision)) ShowFraction(cycles - static_cast<double>(cycle));
}

void TweenState::CrossCycles(long target) {
  const int revision = _revision;
  // Also lowers the count when time runs backwards, without a loop callback. In a jump from cycle
  // 0 to 100, the first 36 are skipped.
  _cycle = Clamp(_cycle, target - kMaxCyclesPerMove, target);
  while (_cycle < target) {
    ShowFraction(1);
    if (IsInterrupted(revision)) return;
    ++_cycle;
    // A yoyo cycle begins where the last one ended, so nothing has jumped back.
    if (loopType != LoopType::Yoyo) Unwind();
    looped.Emit();
    if (IsInterrupted(revision)) return;
  }
}

void TweenState::ShowFraction(double fraction) {
  const bool returning = loopType == LoopType::Yoyo && _cycle % 2 == 1;
  const auto t = static_cast<float>(returning ? 1 - fraction : fraction);
  Show(curve ? curve->Evaluate(t * curve->Duration()) : Eased(ease, t), _cycle);
}

void TweenState::Finish() {
  const int revision = _revision;
  // Cleared before the callbacks, so that one which starts the tween again is not overruled.
  _playing = _paused = false;
  looped.Emit();
  if (IsInterrupted(revision)) return;
  // A member stays alive because its sequence may play it again. Otherwise the kill precedes the
  // signal, and OnComplete callbacks already find the tween ended.
  if (!reusable && !_isMember) Kill();
  completed.Emit();
}

}  // namespace vlmr
