#include "shell/game/installation_timers.h"

namespace vlmr {

void InstallationTimers::ArmPlayTime(double now) {
  _playTimeTimer = now + times.PlayTimeBeforeDemoEnds;
  _playTimeOver = false;
}

void InstallationTimers::EndPlayTime() {
  _playTimeTimer.reset();
  _playTimeOver = true;
}

void InstallationTimers::ArmStillThere(double now) {
  _resetTimer.reset();
  _appearTimer = now + times.AreYouStillThere_AppearTime;
}

void InstallationTimers::ArmReset(double now) {
  _appearTimer.reset();
  _resetTimer = now + times.AreYouStillThere_ShowTimeBeforeReset;
}

InstallationTimers::Deadline InstallationTimers::TakeDue(double now) {
  const auto take = [now](std::optional<double>& timer) {
    const bool due = timer && now >= *timer;
    if (due) timer.reset();
    return due;
  };
  if (take(_playTimeTimer)) return Deadline::PlayTime;
  if (take(_appearTimer)) return Deadline::StillThere;
  return take(_resetTimer) ? Deadline::Reset : Deadline::None;
}

}  // namespace vlmr
