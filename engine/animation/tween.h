// Changes a value over time. A tween starts by itself, moves once a frame between Update and
// LateUpdate, and ends with its owner; deactivating an object does not stop it.
//
//   _fade = TweenValue(*this, 0, 1, 0.5f, [this](float alpha) { Show(alpha); });
//   co_await TweenScale(marker, Vec3(1), 0.35f).From(0).SetEase(Ease::OutBack);
//
// The one-line forms such as TweenScale are in tweens.h, which is the header to include.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/task.h"

namespace vlmr {

struct Curve;
class TweenState;

enum class LoopType {
  Restart,
  Yoyo,         // Every second cycle runs backwards.
  Incremental,  // Each cycle goes on from where the last one ended. A sequence restarts instead.
};
inline constexpr int kEndless = -1;

enum class TweenClock {
  Scaled,
  Unscaled,
  Manual,  // Moves only by AdvanceManualTweens.
};

// Whatever can be tweened, as up to four numbers. A single number stands for all of them.
struct Tweenable {
  Tweenable(float value) : channels(value) {}
  Tweenable(int value) : channels(static_cast<float>(value)) {}
  Tweenable(Vec2 value) : channels(value, 0, 0) {}
  Tweenable(Vec3 value) : channels(value, 0) {}
  Tweenable(Vec4 value) : channels(value) {}
  Tweenable(Color value) : channels(value.r, value.g, value.b, value.a) {}

  template <typename T>
  T As() const {
    if constexpr (std::is_same_v<T, Color>) {
      return {channels.x, channels.y, channels.z, channels.w};
    } else if constexpr (std::is_same_v<T, int>) {
      return RoundToInt(channels.x);
    } else if constexpr (std::is_same_v<T, float>) {
      return channels.x;
    } else {
      return T(channels);
    }
  }

  Vec4 channels;
};

// A weak reference to a tween; dropping it changes nothing. On a tween that has ended, and on a
// default one, every operation does nothing. All of them are safe inside any callback.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(TweenState& state);

  // Settings. Give them right after making the tween, and before it joins a sequence.
  Tween SetEase(Ease ease) const;
  // The curve's whole length is stretched over one cycle. One without keys is linear.
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  // The number of cycles in all; 0 counts as 1.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetClock(TweenClock clock) const;
  // Writes this start value at once. Otherwise the start is read when the delay is over.
  Tween From(Tweenable start) const;
  // The end value is an amount to add. Relative tweens that overlap on one target add up.
  Tween Relative() const;
  // Also ends the tween with this second owner: for callbacks that use more than the target.
  Tween OwnedBy(const Trackable& owner) const;
  // Waits at its start until it is played, and survives its completion to be played again.
  Tween Reusable() const;

  // Each call adds a callback.
  Tween OnStart(Callback callback) const;     // After the delay, before the first value.
  Tween OnUpdate(Callback callback) const;    // After each value.
  Tween OnLoop(Callback callback) const;      // At the end of every cycle, the last one too.
  Tween OnComplete(Callback callback) const;  // Not when it is killed or arrives back at the start.

  // Ends it where it is.
  void Kill() const;
  // Jumps to the end, with the callbacks on the way. An endless tween is killed instead.
  void Complete() const;
  void Pause() const;
  // These two go on from where it is.
  void PlayForward() const;
  void PlayBackwards() const;
  // Both put the start value back; Rewind then waits there.
  void Restart() const;
  void Rewind() const;

  bool IsAlive() const;
  // Also during its delay.
  bool IsPlaying() const;
  // With its delay and all cycles; infinite for an endless one.
  float TotalSeconds() const;
  // Waits until it has completed or was killed; a reusable one, until it rests at either end.
  WaitUntil operator co_await() const;

 protected:
  TweenState* State() const;

 private:
  friend class TweenSequence;

  Tween Listen(Signal<> TweenState::*event, Callback callback) const;

  Handle<TweenState> _state;
};

// Tweens on a shared time line, played as one. It is linear until it is given an ease. A member
// follows the sequence's clock, reads its start value when its turn comes, and cannot be endless.
//
//   TweenSequence hop(*this);
//   hop.Append(TweenLocalY(frog, 1, 0.2f)).Join(TweenScale(frog, Vec3(2), 0.2f)).AppendInterval(1);
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(const Trackable& owner);

  // After everything so far.
  TweenSequence Append(const Tween& tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Callback callback) const;
  // Together with what was last appended.
  TweenSequence Join(const Tween& tween) const;
  // At this many seconds from the sequence's start.
  TweenSequence Insert(float at, const Tween& tween) const;
};

namespace detail {
Tween MakeValueTween(const Trackable& owner, std::function<Tweenable()> get,
                     std::function<void(Tweenable)> set, Tweenable to, float seconds);
}  // namespace detail

// From whatever get() answers when the tween starts. T is float, int, Vec2, Vec3, Vec4 or Color.
template <typename Get, typename Set, typename T = std::decay_t<std::invoke_result_t<Get&>>>
Tween TweenProperty(const Trackable& owner, Get get, Set set, std::type_identity_t<T> to,
                    float seconds) {
  return detail::MakeValueTween(
      owner, std::move(get), [set](Tweenable value) mutable { set(value.As<T>()); }, to, seconds);
}

// The same for a getter and a setter of the target, which owns the tween:
//   TweenProperty(rain, &RendererGroup::AlphaMultiplier, &RendererGroup::SetAlphaMultiplier, 1, 2);
template <typename Target, typename Get, typename Set>
  requires std::is_member_function_pointer_v<Get>
Tween TweenProperty(Target& target, Get get, Set set,
                    std::decay_t<std::invoke_result_t<Get, Target&>> to, float seconds) {
  return TweenProperty(
      target, [&target, get] { return (target.*get)(); },
      [&target, set](decltype(to) value) { (target.*set)(value); }, to, seconds);
}

// Between two given values. Plain numbers are tweened as floats, also when written 0 and 1.
template <typename T, typename Set>
  requires std::is_class_v<T>
Tween TweenValue(const Trackable& owner, T from, T to, float seconds, Set set) {
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}
Tween TweenValue(const Trackable& owner, float from, float to, float seconds,
                 std::function<void(float)> set);
// Rounds to the nearest whole number.
Tween TweenInt(const Trackable& owner, int from, int to, float seconds,
               std::function<void(int)> set);

// Calls back after that much scaled time, unless it is killed first.
Tween CallAfter(const Trackable& owner, float seconds, Tween::Callback callback);

// Kills every tween of this owner. The one-line forms are owned by their target.
void KillTweens(const Trackable& owner);
void AdvanceManualTweens(float seconds);

}  // namespace vlmr
