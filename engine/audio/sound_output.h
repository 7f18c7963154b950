// Where a Mix goes: to the sound device, or into memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mix.h"

namespace vlmr {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Called once a frame with what should be heard from now on, and that frame's length.
  virtual void Submit(const Mix& mix, double seconds) = 0;
  // While suspended nothing is heard and the mix stands still, to go on where it was.
  virtual void SetSuspended(bool /*suspended*/) {}
};

// Returns at once, while another thread loads the instruments. Without a device it warns and
// answers none.
std::unique_ptr<SoundOutput> OpenSoundDevice(const SoundBank& bank, std::string fontPath);

class SoundFont;

// Renders on the caller's thread, loading instruments as they are needed, and appends the samples.
std::unique_ptr<SoundOutput> OpenOfflineOutput(const SoundBank& bank, SoundFont& font,
                                               std::vector<float>& samples);

}  // namespace vlmr
