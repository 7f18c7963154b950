// The synthesizer of one bus. Each bus has its own reverberation, so that muting it leaves no echo,
// and a bus on which nothing plays costs nothing.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_font.h"

namespace vlmr {

// Sound is made in blocks of this many frames, each a left and a right sample.
inline constexpr int kBlockFrames = 128;
inline constexpr double kBlockSeconds = double{kBlockFrames} / Synthesizer::kSampleRate;
using SoundBlock = std::span<float, 2 * kBlockFrames>;

class BusSynth {
 public:
  BusSynth();

  // None when all are taken.
  std::optional<int> OpenChannel(const SoundLayer& layer);
  // Cuts off its notes.
  void CloseChannel(int channel);
  void SetChannelGain(int channel, float gain);
  void SetChannelBend(int channel, float semitones);
  void Play(int channel, fluid_preset_t* instrument, int key, int velocity, double seconds);

  // Adds the next block, moving smoothly from the last block's gain towards this one.
  void AddTo(SoundBlock output, float gain);

 private:
  struct HeldNote {
    unsigned id;
    double secondsLeft;
  };

  void SetGenerator(int channel, fluid_gen_type generator, float value);
  void ReleaseDueNotes();

  Synthesizer _synth{Synthesizer::Purpose::Playing};
  std::bitset<Synthesizer::kChannels> _open;
  std::vector<HeldNote> _held;
  unsigned _lastNote = 0;
  double _echoSeconds = 0;  // Until the reverberation has died away.
  float _gain = 0;
};

}  // namespace vlmr
