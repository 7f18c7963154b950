#include "engine/audio/sound_output.h"

#include <SDL.h>

#include <bitset>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace vlmr {
namespace {

using InstrumentSet = std::bitset<kInstrumentCount>;

constexpr int kDeviceFrames = 8 * kBlockFrames;

void Include(InstrumentSet& instruments, const SoundEvent& event) {
  for (const SoundLayer& layer : event.layers) instruments.set(layer.instrument);
}

InstrumentSet InstrumentsOf(const Mix& mix) {
  InstrumentSet instruments;
  for (const Take& take : mix.takes) Include(instruments, *take.event);
  return instruments;
}

// Three threads meet here: the game's leaves the newest mix, the device's picks it up if it can do
// so without waiting, and the loader's looks at it to learn which instruments are urgent.
class DeviceOutput final : public SoundOutput {
 public:
  ~DeviceOutput() override {
    _loader = {};  // Stops and joins it.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(const SoundBank& bank, std::string fontPath) {
    const SDL_AudioSpec format{.freq = Synthesizer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kDeviceFrames,
                               .callback = Feed,
                               .userdata = this};
    _initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_initialized) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) return false;
    _loader = std::jthread([this, &bank, path = std::move(fontPath)](const std::stop_token& stop) {
      _mixer.emplace(bank, _font.emplace(path));
      {
        const std::lock_guard lock(_mutex);
        _mixerMade = true;
        PauseOrPlay();
      }
      LoadInstruments(bank, stop);
    });
    return true;
  }

  void Submit(const Mix& mix, double) override {
    const std::lock_guard lock(_mutex);
    _mix = mix;
  }

  void SetSuspended(bool suspended) override {
    const std::lock_guard lock(_mutex);
    _suspended = suspended;
    PauseOrPlay();
  }

 private:
  static void Feed(void* self, Uint8* bytes, int size) {
    auto& output = *static_cast<DeviceOutput*>(self);
    if (const std::unique_lock lock(output._mutex, std::try_to_lock); lock) {
      output._mixer->Apply(output._mix);
    }
    output._mixer->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  // All of them, so that no later sound is late; those being played go first.
  void LoadInstruments(const SoundBank& bank, const std::stop_token& stop) {
    InstrumentSet missing;
    for (const SoundEvent& event : bank.events) Include(missing, event);
    while (missing.any() && !stop.stop_requested()) {
      const InstrumentSet urgent = missing & Wanted();
      const InstrumentSet& choice = urgent.any() ? urgent : missing;
      int instrument = 0;
      while (!choice[instrument]) ++instrument;
      _font->Load(instrument);
      missing.reset(instrument);
    }
  }

  // Under the mutex. The device plays once the mixer is made, and sleeps while suspended. Feed
  // only tries the mutex, so holding it while the device waits for Feed to end cannot deadlock.
  void PauseOrPlay() { SDL_PauseAudioDevice(_device, _mixerMade && !_suspended ? 0 : 1); }

  InstrumentSet Wanted() {
    const std::lock_guard lock(_mutex);
    return InstrumentsOf(_mix);
  }

  bool _initialized = false;
  SDL_AudioDeviceID _device = 0;
  std::mutex _mutex;  // Guards the next three.
  Mix _mix;
  bool _mixerMade = false;
  bool _suspended = false;
  std::optional<SoundFont> _font;  // The loader makes these two before it starts the device.
  std::optional<Mixer> _mixer;
  std::jthread _loader;
};

class OfflineOutput final : public SoundOutput {
 public:
  OfflineOutput(const SoundBank& bank, SoundFont& font, std::vector<float>& samples)
      : _font(font), _mixer(bank, font), _samples(samples) {}

  void Submit(const Mix& mix, double seconds) override {
    for (const Take& take : mix.takes) {
      for (const SoundLayer& layer : take.event->layers) _font.Load(layer.instrument);
    }
    _mixer.Apply(mix);
    for (_secondsOwed += seconds; _secondsOwed > 0; _secondsOwed -= kBlockSeconds) {
      _samples.resize(_samples.size() + SoundBlock::extent);
      _mixer.Render(std::span(_samples).last(SoundBlock::extent));
    }
  }

 private:
  SoundFont& _font;
  Mixer _mixer;
  std::vector<float>& _samples;
  double _secondsOwed = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundDevice(const SoundBank& bank, std::string fontPath) {
  auto output = std::make_unique<DeviceOutput>();
  if (output->Open(bank, std::move(fontPath))) return output;
  LogWarning("No sound device, so the game plays in silence: {}", SDL_GetError());
  return nullptr;
}

std::unique_ptr<SoundOutput> OpenOfflineOutput(const SoundBank& bank, SoundFont& font,
                                               std::vector<float>& samples) {
  return std::make_unique<OfflineOutput>(bank, font, samples);
}

}  // namespace vlmr
