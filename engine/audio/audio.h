// The service behind sound.h. It owns the bank and the stage, moves them on at the end of each
// frame and hands the result to the output. A headless game has no output.
#pragma once

#include <optional>

#include "engine/audio/sound_output.h"
#include "engine/audio/sound_stage.h"
#include "engine/base/handle.h"

namespace vlmr {

class Audio : public Trackable {
 public:
  // With the banks in data/sound/.
  Audio();
  explicit Audio(SoundBank bank);
  ~Audio() override;

  const SoundBank& Bank() const { return _bank; }
  SoundStage& Stage() { return _stage; }

  void SetOutput(std::unique_ptr<SoundOutput> output) { _output = std::move(output); }
  // The first call reads the sound font.
  std::unique_ptr<SoundOutput> NewOfflineOutput(std::vector<float>& samples);
  // While suspended nothing is heard and the sound's time stands still, so that every instance
  // goes on from where it was. A minimised game is.
  void SetSuspended(bool suspended);

 private:
  void EndFrame();

  const SoundBank _bank;
  SoundStage _stage{_bank};
  Mix _mix;
  double _lastFrameEnd;
  std::optional<double> _suspendedSince;  // Real seconds since the start.
  std::unique_ptr<SoundFont> _offlineFont;
  std::unique_ptr<SoundOutput> _output;
};

}  // namespace vlmr
