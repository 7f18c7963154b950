/*
 * Sets up FluidSynth for two uses: synthesizers that play, and one inside SoundFont that only
 * loads. Load has the loader decode an instrument, then publishes its preset in an atomic slot,
 * where Find reads it without a lock.
 */
#include "engine/audio/sound_font.h"

#include <mutex>

#include "engine/base/log.h"

namespace vlmr {
namespace {

constexpr int kDrumBank = 128;

// We feed the device ourselves, and report failures in our own words.
void QuietenFluidSynth() {
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  const char* noDrivers[] = {nullptr};
  fluid_audio_driver_register(noDrivers);
}

fluid_settings_t* NewSettings(Synthesizer::Purpose purpose) {
  static std::once_flag once;
  // The log functions and the driver list belong to the whole process, while synthesizers may be
  // made on several threads.
  std::call_once(once, QuietenFluidSynth);

  const bool plays = purpose == Synthesizer::Purpose::Playing;
  fluid_settings_t* settings = new_fluid_settings();
  // The loader reads samples only when a preset asks for them, so opening the font stays quick.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", !plays);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings, "synth.polyphony", plays ? 128 : 1);
  fluid_settings_setint(settings, "synth.midi-channels", plays ? Synthesizer::kChannels : 16);
  fluid_settings_setnum(settings, "synth.sample-rate", Synthesizer::kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 0.2);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  // A large, soft-walled room.
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.45);
  fluid_settings_setnum(settings, "synth.reverb.width", 1.0);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
  return settings;
}

}  // namespace

// The synthesizer uses the settings, so they are declared first: made before it and destroyed
// after it.
Synthesizer::Synthesizer(Purpose purpose)
    : _settings(NewSettings(purpose)), _synth(new_fluid_synth(_settings.get())) {}

SoundFont::SoundFont(const std::string& path)
    : _font(fluid_synth_sfload(_loader, path.c_str(), /*reset_presets=*/0)) {
  if (_font == FLUID_FAILED) LogError("The sound font {} cannot be read", path);
}

void SoundFont::Load(int instrument) {
  if (_font == FLUID_FAILED || Find(instrument)) return;
  const int bank = instrument < kFirstDrumKit ? 0 : kDrumBank;
  // Instrument 160 becomes program 32 of the drum bank; 40 stays program 40 of bank 0.
  const int program = instrument % kFirstDrumKit;
  // Pinning decodes the samples and keeps them in memory, though no channel of the loader selects
  // the preset.
  if (fluid_synth_pin_preset(_loader, _font, bank, program) == FLUID_FAILED) {
    return LogError("The sound font lacks instrument {}", instrument);
  }
  // Stored last, so a thread that sees the pointer also sees the finished samples.
  _presets[instrument] =
      fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(_loader, _font), bank, program);
}

}  // namespace vlmr
