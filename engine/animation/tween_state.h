// The inside of a tween: its place in time, its cycles and its callbacks. Game code uses Tween.
#pragma once

#include <limits>
#include <optional>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"

namespace vlmr {

// Any callback may kill, complete or restart the tween that it came from. Those operations count a
// revision, and a move that finds the count changed gives way.
class TweenState : public Trackable {
 public:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  TweenState(const Trackable& owner, double cycleSeconds);

  bool IsAlive() const;
  bool IsOwnedBy(const Trackable& owner) const;
  bool IsPlaying() const;
  bool IsFinished() const { return !IsAlive() || (reusable && !_playing && !_paused); }
  bool IsMember() const { return _isMember; }
  double TotalSeconds() const;

  void Advance(float seconds);
  void Play(bool backwards);
  void Pause();
  void Rewind();
  void Complete();
  void Kill();

  // From now on the sequence moves it, and takes it along when it ends.
  void Enter(TweenState& sequence);
  // Counted from the start of the delay.
  void MoveTo(double time);

  virtual void SetStart(Tweenable /*start*/) {}

  Ease ease = Ease::Linear;
  std::optional<Curve> curve;  // Replaces the ease.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TweenClock clock = TweenClock::Scaled;
  bool relative = false;
  bool reusable = false;
  std::optional<Lifetime> secondOwner;
  Signal<> started, updated, looped, completed;

 protected:
  // Shows the eased progress within a cycle: 0 at its start, 1 at its end.
  virtual void Show(float /*progress*/, long /*cycle*/) {}
  // Time has jumped back to before the start of a cycle.
  virtual void Unwind() {}

  int Revision() const { return _revision; }
  bool IsInterrupted(int revision) const { return revision != _revision || !IsAlive(); }

  double _cycleSeconds;

 private:
  void LeaveStart();
  void MoveWithin(double position, bool atEnd);
  void CrossCycles(long target);
  void ShowFraction(double fraction);
  void Finish();

  Lifetime _owner;
  Handle<TweenState> _sequence;
  double _time = 0;
  long _cycle = 0;
  int _revision = 0;
  bool _isMember = false;
  bool _playing = true;
  bool _paused = false;
  bool _backwards = false;
  bool _entered = false;  // Past the delay.
  bool _atEnd = false;
  bool _killed = false;
};

// Hands a new tween to the service that moves it, and frees it some time after its end.
Tween Launch(std::unique_ptr<TweenState> state);

}  // namespace vlmr
