// The service behind sound.h. It owns the bank and the stage, moves them on at the end of each
// frame and hands the result to the output. A headless game has no output.
#pragma once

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

 private:
  void EndFrame();

  const SoundBank _bank;
  SoundStage _stage{_bank};
  Mix _mix;
  double _lastFrameEnd;
  std::unique_ptr<SoundFont> _offlineFont;
  std::unique_ptr<SoundOutput> _output;
};

}  // namespace vlmr
