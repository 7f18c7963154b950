// The sampled instruments. Decoding one takes up to a second, so it is done in a synthesizer that
// never plays: the mixer only borrows instruments that are ready, and never waits for a lock.
#pragma once

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/instruments.h"
#include "engine/base/owned.h"

namespace vlmr {

// A FluidSynth instance with its settings.
class Synthesizer {
 public:
  enum class Purpose { Playing, Loading };

  explicit Synthesizer(Purpose purpose);
  operator fluid_synth_t*() const { return _synth.get(); }

  static constexpr int kChannels = 256;
  static constexpr int kSampleRate = 44100;

 private:
  Owned<fluid_settings_t, delete_fluid_settings> _settings;
  Owned<fluid_synth_t, delete_fluid_synth> _synth;
};

class SoundFont {
 public:
  // Reads the list of instruments, but no samples. A failure is logged, and all stays silent.
  explicit SoundFont(const std::string& path);

  // Blocks until the instrument is ready. Only one thread may load.
  void Load(int instrument);
  // For any thread. Null until the instrument is loaded.
  fluid_preset_t* Find(int instrument) const { return _presets[instrument].load(); }

 private:
  Synthesizer _loader{Synthesizer::Purpose::Loading};
  int _font;
  std::array<std::atomic<fluid_preset_t*>, kInstrumentCount> _presets{};
};

}  // namespace vlmr
