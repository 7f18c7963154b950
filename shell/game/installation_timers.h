// The three deadlines of an unattended kiosk: the end of the play time, the question whether the
// visitor is still there, and the restart when nobody answers. Times are seconds of the game clock.
#pragma once

#include <optional>

#include "engine/storage/within.h"

namespace vlmr {

// Long enough for a visitor to do something, and no longer than a visit lasts.
struct InstallationTimes {
  Within<float, "10..7200"> PlayTimeBeforeDemoEnds = 600;
  Within<float, "5..3600"> AreYouStillThere_AppearTime = 90;
  Within<float, "1..600"> AreYouStillThere_ShowTimeBeforeReset = 20;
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
