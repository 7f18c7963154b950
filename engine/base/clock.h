// Where all time comes from. The game reads the system's clocks; a test steps its own by hand.
#pragma once

#include <cstdint>

namespace vlmr {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since an arbitrary start; never goes back.
  virtual double Steady() const = 0;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual double UnixMilliseconds() const = 0;
};

class SystemTimeSource final : public TimeSource {
 public:
  double Steady() const override;
  double UnixMilliseconds() const override;
};

class ManualTimeSource final : public TimeSource {
 public:
  double Steady() const override { return _seconds; }
  double UnixMilliseconds() const override { return _unixStart + _seconds * 1000; }

  void Advance(double seconds) { _seconds += seconds; }
  void SetUnixMilliseconds(double now) { _unixStart = now - _seconds * 1000; }

 private:
  double _seconds = 0;
  double _unixStart = 1'800'000'000'000;
};

// The frame's view of time, in seconds. Totals are doubles, exact after weeks of uptime.
class Clock {
 public:
  static constexpr float kMaxFrameTime = 1.0f / 3;
  static constexpr float kFixedStep = 0.02f;

  explicit Clock(const TimeSource& source);

  // The capped frame time, times the scale. During a fixed step it is that step's length.
  float Delta() const { return _inFixedStep ? kFixedStep : _delta; }
  float UnscaledDelta() const { return _unscaledDelta; }
  // The sums of the two, as of this frame's start.
  double Now() const { return _now; }
  double UnscaledNow() const { return _unscaledNow; }
  std::int64_t Frame() const { return _frame; }

  float Scale() const { return _scale; }
  void SetScale(float scale) { _scale = scale; }

  // These are not capped, and on a real clock they move during a frame.
  double RealSinceStart() const { return _source.Steady() - _start; }
  double UnixMilliseconds() const { return _source.UnixMilliseconds(); }
  int SecondOfMinute() const;

  // For the frame loop.
  void BeginFrame();
  // Answers whether another fixed step is due; the clock is inside it until the next call.
  bool NextFixedStep();

 private:
  const TimeSource& _source;
  double _start;
  double _frameStart;
  double _now = 0;
  double _unscaledNow = 0;
  double _fixedNow = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  std::int64_t _frame = 0;
  bool _inFixedStep = false;
};

// Measures real time on the injected clock, from its construction or its last restart.
class Stopwatch {
 public:
  explicit Stopwatch(const Clock& clock) : _clock(&clock), _start(clock.RealSinceStart()) {}

  void Restart() { _start = _clock->RealSinceStart(); }
  double Seconds() const { return _clock->RealSinceStart() - _start; }

 private:
  const Clock* _clock;
  double _start;
};

}  // namespace vlmr
