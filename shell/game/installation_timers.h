// The three deadlines of an unattended kiosk: the end of the play time, the question whether the
// visitor is still there, and the restart when nobody answers. Times are seconds of the game clock.
#pragma once

#include <optional>

#include "engine/storage/within.h"

namespace vlmr {

// However long, the kiosk plays: a time that never comes leaves it to the visitor.
struct InstallationTimes {
  // At 0 or less, the invitation is shown at once, and again at each restart.
  float PlayTimeBeforeDemoEnds = 600;
  // An answered question closes in 0.2 s, and then a visitor can touch the game before it returns.
  Within<float, "0.5..340282346638528859811704183484516925440"> AreYouStillThere_AppearTime = 90;
  // The question opens in 0.25 s, and then a visitor can answer it before the restart.
  Within<float, "0.5..340282346638528859811704183484516925440">
      AreYouStillThere_ShowTimeBeforeReset = 20;
  VLMR_FIELDS(PlayTimeBeforeDemoEnds, AreYouStillThere_AppearTime,
              AreYouStillThere_ShowTimeBeforeReset)
};

class InstallationTimers {
 public:
  enum class Deadline { None, PlayTime, StillThere, Reset };

  // For a new visitor.
  void ArmPlayTime(double now);
  void EndPlayTime();
  bool IsPlayTimeOver() const { return _playTimeOver; }
  // Each calls the other one off.
  void ArmStillThere(double now);
  void ArmReset(double now);

  // Disarms the first deadline whose time has come. Any other is still due at the next call.
  Deadline TakeDue(double now);

  InstallationTimes times;

 private:
  std::optional<double> _playTimeTimer;
  std::optional<double> _appearTimer;
  std::optional<double> _resetTimer;
  bool _playTimeOver = false;
};

}  // namespace vlmr
