/*
 * Mixes the notes of several sound layers through one FluidSynth instance, with a channel for each
 * open layer. Play starts a note and files its remaining time in _held; AddTo renders one block
 * into the output and then stops the notes that are due. AddTo therefore has to be called once a
 * block, as it is also the clock for note lengths and the echo.
 */
#include "engine/audio/bus_synth.h"

#include <cmath>

#include "engine/base/math.h"

namespace vlmr {
namespace {

constexpr double kEchoSeconds = 5;
constexpr std::size_t kMaxHeldNotes = 512;
constexpr float kGainStep = kBlockSeconds / 0.04;
// A channel can only be turned down, so all are, and the bus makes up for it.
constexpr float kHeadroom = 16;
constexpr float kOutputGain = 4;

}  // namespace

BusSynth::BusSynth() { _held.reserve(kMaxHeldNotes); }

std::optional<int> BusSynth::OpenChannel(const SoundLayer& layer) {
  if (_open.all()) return std::nullopt;
  int channel = 0;
  while (_open[channel]) ++channel;
  _open.set(channel);
  // Only pan and reverb are set here. Gain and bend stay as last set on this channel until their
  // own setters are called.
  SetGenerator(channel, GEN_PAN, layer.pan * 500);
  // This is added to the instrument's own share, so a dry layer has to take that away.
  SetGenerator(channel, GEN_REVERBSEND, layer.reverb > 0 ? layer.reverb * 1000 : -1000);
  return channel;
}

void BusSynth::CloseChannel(int channel) {
  // The channel's entries in _held stay until they run out. Each note has its own id, so their
  // late stop does not hit a newer note here.
  fluid_synth_all_sounds_off(_synth, channel);
  _open.reset(channel);
}

void BusSynth::SetChannelGain(int channel, float gain) {
  // Attenuation is in centibels: a gain of 1 becomes 1/16, about 241. The lower bound keeps the
  // logarithm finite, so a gain of 0 gives 1400.
  const float centibels = -200 * std::log10(Clamp(gain / kHeadroom, 1e-7f, 1.0f));
  SetGenerator(channel, GEN_ATTENUATION, centibels);
}

void BusSynth::SetChannelBend(int channel, float semitones) {
  SetGenerator(channel, GEN_FINETUNE, semitones * 100);
}

void BusSynth::SetGenerator(int channel, fluid_gen_type generator, float value) {
  if (fluid_synth_get_gen(_synth, channel, generator) == value) return;
  fluid_synth_set_gen(_synth, channel, generator, value);
}

void BusSynth::Play(int channel, fluid_preset_t* instrument, int key, int velocity,
                    double seconds) {
  // Notes beyond the limit are dropped. The constructor reserved that many, so adding one does not
  // reallocate.
  if (key < 0 || key > 127 || _held.size() == kMaxHeldNotes) return;
  fluid_synth_start(_synth, ++_lastNote, instrument, 0, channel, key, velocity);
  _held.push_back({_lastNote, seconds});
}

void BusSynth::ReleaseDueNotes() {
  for (HeldNote& note : _held) {
    // Runs after the block is rendered, so lengths round up to whole blocks.
    note.secondsLeft -= kBlockSeconds;
    if (note.secondsLeft <= 0) fluid_synth_stop(_synth, note.id);
  }
  std::erase_if(_held, [](const HeldNote& note) { return note.secondsLeft <= 0; });
}

void BusSynth::AddTo(SoundBlock output, float gain) {
  // Once the echo has run out nothing is heard, so the gain may jump instead of gliding. This must
  // be read before _echoSeconds is updated below.
  const float from = _echoSeconds > 0 ? _gain : gain;
  _gain = MoveTowards(from, gain, kGainStep);
  _echoSeconds = _open.any() ? kEchoSeconds : _echoSeconds - kBlockSeconds;
  if (_echoSeconds > 0) {
    std::array<float, SoundBlock::extent> block;
    // Left and right go to alternate samples of one block, hence the offsets 0 and 1 and the
    // stride of 2.
    fluid_synth_write_float(_synth, kBlockFrames, block.data(), 0, 2, block.data(), 1, 2);
    for (std::size_t i = 0; i < block.size(); ++i) {
      const std::size_t frame = i / 2;
      const float along = static_cast<float>(frame) / kBlockFrames;
      output[i] += block[i] * LerpUnclamped(from, _gain, along) * (kHeadroom * kOutputGain);
    }
  }
  ReleaseDueNotes();
}

}  // namespace vlmr
