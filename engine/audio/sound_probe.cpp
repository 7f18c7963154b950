/*
 * Answers questions about the running game's sounds, and renders sound into memory to be measured.
 * Counts for one event and renders look the name up first and throw if the bank lacks it.
 * RenderEvent plays on a stage of its own, while SoundRecorder makes its buffer the game's output
 * until it is destroyed.
 */
#include "engine/audio/sound_probe.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/sound_font.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// Recording turns sample counts into seconds with its own constant, so a different synthesizer
// rate would falsify Seconds() and Slice().
static_assert(Recording::kSampleRate == Synthesizer::kSampleRate);

// A misspelt name must not pass for a sound that was never played.
const SoundEvent& RequireEvent(std::string_view name) {
  if (const SoundEvent* event = Service<Audio>().Bank().FindEvent(name)) return *event;
  throw std::invalid_argument("Unknown sound event " + std::string(name));
}

// The floor keeps the logarithm finite for silence; an amplitude of 0.5 gives about -6.
float Decibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-6f)); }

}  // namespace

std::vector<std::string> KnownEvents() {
  std::vector<std::string> paths;
  for (const SoundEvent& event : Service<Audio>().Bank().events) paths.push_back(event.path);
  return paths;
}

bool IsKnownEvent(std::string_view event) { return Service<Audio>().Bank().FindEvent(event); }

// Starts that came too soon to be heard count too, since the stage counts before it checks the
// spacing.
int TimesPlayed(std::string_view event) {
  return Service<Audio>().Stage().TimesStarted(RequireEvent(event));
}

std::vector<std::string> RecentlyPlayed() {
  std::vector<std::string> paths;
  for (const SoundEvent* event : Service<Audio>().Stage().RecentStarts()) {
    paths.push_back(event->path);
  }
  return paths;
}

int PlayingCount(std::string_view event) {
  return Service<Audio>().Stage().PlayingCount(RequireEvent(event));
}

int SoundInstanceCount() { return Service<Audio>().Stage().InstanceCount(); }

double Recording::Seconds() const { return samples.size() / (2.0 * kSampleRate); }

Recording Recording::Slice(double fromSeconds, double toSeconds) const {
  const auto at = [&](double seconds) {
    // Whole pairs keep left and right in their places: 0.5 seconds is pair 22050, so index 44100.
    return samples.begin() + 2 * std::lround(Clamp(seconds, 0.0, Seconds()) * kSampleRate);
  };
  // An end before the start gives an empty recording.
  return {{at(fromSeconds), at(std::max(fromSeconds, toSeconds))}};
}

float Recording::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Recording::Rms() const {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return samples.empty() ? 0 : std::sqrt(energy / samples.size());
}

float Recording::PeakDecibels() const { return Decibels(Peak()); }
float Recording::RmsDecibels() const { return Decibels(Rms()); }

Recording RenderEvent(std::string_view event, double seconds, const ParameterValues& values) {
  constexpr double kStep = 0.02;
  Audio& audio = Service<Audio>();
  SoundStage stage(audio.Bank());
  SoundStage::Instance& instance = *stage.Find(stage.Create(RequireEvent(event).path));
  for (const auto& [name, value] : values) {
    // The event's own parameter hides a global one of the same name. Jump skips the glide, so the
    // first step already has the value.
    ParameterSet& parameters =
        instance.parameters.Has(name) ? instance.parameters : stage.Globals();
    parameters.Set(name, value, ParameterChange::Jump);
  }
  stage.Start(instance);

  Recording recording;
  const auto output = audio.NewOfflineOutput(recording.samples);
  Mix mix;
  while (recording.Seconds() < seconds) {
    // Describing comes before advancing, so that the first step is heard from position 0.
    stage.Describe(mix);
    output->Submit(mix, kStep);
    stage.Advance(kStep);
  }
  return recording;
}

SoundRecorder::SoundRecorder() {
  Audio& audio = Service<Audio>();
  audio.SetOutput(audio.NewOfflineOutput(_heard.samples));
}

SoundRecorder::~SoundRecorder() {
  // The output writes into _heard, so it must go before that does, unless the engine went first.
  if (Engine::Exists()) Service<Audio>().SetOutput(nullptr);
}

// Only the contents are moved out; the output goes on appending to the same vector.
Recording SoundRecorder::Take() { return std::exchange(_heard, {}); }

}  // namespace vlmr
