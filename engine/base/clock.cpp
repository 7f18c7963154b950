/*
 * Reads the system's clocks and divides time into capped, scaled frames and fixed steps.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vlmr {

double SystemTimeSource::Steady() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemTimeSource::UnixMilliseconds() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

Clock::Clock(const TimeSource& source)
    : _source(source), _start(source.Steady()), _frameStart(_start) {}

int Clock::SecondOfMinute() const {
  const double seconds = std::floor(UnixMilliseconds() / 1000);
  // Worked out in doubles, as the seconds since 1970 may outgrow an int: 125 gives 125 - 120 = 5.
  return static_cast<int>(seconds - std::floor(seconds / 60) * 60);
}

void Clock::BeginFrame() {
  const double now = _source.Steady();
  _unscaledDelta = std::min(static_cast<float>(now - _frameStart), kMaxFrameTime);
  // Takes the real time even after a capped frame, so the excess is dropped, not caught up.
  _frameStart = now;
  _delta = _unscaledDelta * _scale;
  _unscaledNow += _unscaledDelta;
  _now += _delta;
  ++_frame;
}

bool Clock::NextFixedStep() {
  // The remainder carries over: 0.05 seconds give two steps and leave 0.01.
  _inFixedStep = _fixedNow + kFixedStep <= _now;
  if (_inFixedStep) _fixedNow += kFixedStep;
  return _inFixedStep;
}

}  // namespace vlmr
