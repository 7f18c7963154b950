// The three deadlines of an unattended kiosk: the end of the play time, the question whether the
// visitor is still there, and the restart when nobody answers. Times are seconds of the game clock.
#pragma once

#include <optional>

#include "engine/storage/record.h"

namespace vlmr {

struct InstallationTimes {
  float PlayTimeBeforeDemoEnds = 600;
  float AreYouStillThere_AppearTime = 90;
  float AreYouStillThere_ShowTimeBeforeReset = 20;
  VLMR_FIELDS(PlayTimeBeforeDemoEnds, AreYouStillThere_AppearTime,
              AreYouStillThere_ShowTimeBeforeReset)

  void Validate() const;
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
