// What tests and authors can ask about sound. Only SoundRecorder and RenderEvent load the sound
// font; the rest costs nothing.
//
//   EXPECT_EQ(TimesPlayed("event:/Sound Design/Main & UI/Button YES"), 1);
//   EXPECT_NEAR(RenderEvent("event:/Music/Gallery", 20).RmsDecibels(), -30, 3);
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlmr {

// The paths of all events in the bank.
std::vector<std::string> KnownEvents();
bool IsKnownEvent(std::string_view event);
// How often the event was started in this run.
int TimesPlayed(std::string_view event);
// The paths of the last 256 starts, oldest first.
std::vector<std::string> RecentlyPlayed();
// The instances of the event that are neither stopped nor paused.
int PlayingCount(std::string_view event);
// All instances that have not been freed.
int SoundInstanceCount();

// A stretch of the game's output.
struct Recording {
  static constexpr int kSampleRate = 44100;

  std::vector<float> samples;  // Left and right in turn; full scale is 1.

  double Seconds() const;
  Recording Slice(double fromSeconds, double toSeconds) const;
  float Peak() const;
  float Rms() const;
  // Relative to full scale; silence is -120.
  float PeakDecibels() const;
  float RmsDecibels() const;
};

// Values for the event's own parameters or for global ones.
using ParameterValues = std::vector<std::pair<std::string, float>>;

// Plays the event alone, apart from the running game, with all else as the bank sets it at first.
Recording RenderEvent(std::string_view event, double seconds, const ParameterValues& values = {});

// While it lives, every frame of a headless game is also rendered as sound.
class SoundRecorder {
 public:
  SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;
  ~SoundRecorder();

  // What was heard since the last call.
  Recording Take();

 private:
  Recording _heard;
};

}  // namespace vlmr
