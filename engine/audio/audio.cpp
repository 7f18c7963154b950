/*
 * Drives the sound stage by real time at the end of each frame and passes its mix to the output,
 * if there is one.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/sound_font.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

std::string FontPath() { return DataPath("sound/FluidR3Mono_GM.sf3"); }

}  // namespace

Audio::Audio() : Audio(SoundBank::Load()) {}

Audio::Audio(SoundBank bank) : _bank(std::move(bank)), _lastFrameEnd(Time().RealSinceStart()) {
  Engine& engine = Engine::Current();
  if (!engine.Config().headless) _output = OpenSoundDevice(_bank, FontPath());
  engine.On(FramePhase::End).Connect(*this, &Audio::EndFrame);
}

// Defined here, where sound_font.h is included, because destroying the font needs its full type.
Audio::~Audio() = default;

std::unique_ptr<SoundOutput> Audio::NewOfflineOutput(std::vector<float>& samples) {
  if (!_offlineFont) _offlineFont = std::make_unique<SoundFont>(FontPath());
  return OpenOfflineOutput(_bank, *_offlineFont, samples);
}

void Audio::SetSuspended(bool suspended) {
  if (_suspendedSince.has_value() == suspended) return;
  const double now = Time().RealSinceStart();
  if (suspended) {
    _suspendedSince = now;
  } else {
    // Moves the mark by the length of the break. With a frame end at 10, a break from 10.2 to 15.2
    // moves it to 15, so a frame that ends at 15.3 counts 0.3 seconds.
    _lastFrameEnd += now - *std::exchange(_suspendedSince, std::nullopt);
  }
  if (_output) _output->SetSuspended(suspended);
}

void Audio::EndFrame() {
  if (_suspendedSince) return;
  // Not the frame time, which is capped: music goes on through a slow frame.
  const double now = Time().RealSinceStart();
  const double seconds = now - std::exchange(_lastFrameEnd, now);
  if (_output) {
    _stage.Describe(_mix);
    _output->Submit(_mix, seconds);
  }
  // Comes after the mix is described, which therefore shows the stage as it was before these
  // seconds. It runs without an output too, so that sounds still progress in a headless game.
  _stage.Advance(seconds);
}

}  // namespace vlmr
