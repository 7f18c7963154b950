// The authored sound, as read from data/sound/*.bank (see docs/sound.md). It never changes once
// read, so the mixer's thread shares it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlmr {

struct SoundNote {
  float start = 0, length = 0;  // Seconds.
  int key = 0, velocity = 0;    // As in MIDI.
};

struct SoundParameter {
  std::string name;
  float min = 0, max = 1, initial = 0;
  float glideSeconds = 0;  // For the whole range.
};

// Maps a parameter to a factor or to semitones, in straight lines between points.
struct ParameterCurve {
  struct Point {
    float x = 0, y = 0;
  };

  float At(float x) const;

  bool global = false;
  int parameter = 0;  // Among the bank's global parameters, or the event's own.
  std::vector<Point> points;
};

struct SoundLayer {
  int instrument = 0;
  float gain = 1, pan = 0, reverb = 0;
  std::vector<SoundNote> notes;  // By start.
  std::vector<ParameterCurve> gains;
  std::vector<ParameterCurve> pitches;  // These transpose the notes that are still to come.
  std::vector<ParameterCurve> bends;    // These bend sounding notes too.
};

struct SoundEvent {
  static constexpr std::size_t kMaxLayers = 16;

  std::string path;
  std::string identifier;
  int bus = 0;
  bool loops = false;
  double length = 0;  // Seconds, as are the next three.
  float fadeIn = 0;
  float fadeOut = 0;
  float spacing = 0;    // A start that follows the last one sooner than this is not heard.
  float variation = 0;  // Each start is detuned by up to this many semitones.
  float gain = 1;
  std::vector<SoundParameter> parameters;
  std::vector<ParameterCurve> gains;
  std::vector<SoundLayer> layers;
};

struct SoundBusDefinition {
  std::string path;
  int parent = -1;
  float gain = 1;
  std::vector<ParameterCurve> gains;
};

struct BankFile {
  std::string name;
  std::string text;
};

struct SoundBank {
  static constexpr std::string_view kMasterBus = "bus:/";

  // A faulty event or bus is logged with its file and line, and left out.
  static SoundBank Parse(std::span<const BankFile> files);
  static SoundBank Load();

  // Names match in any letter case.
  const SoundEvent* FindEvent(std::string_view pathOrIdentifier) const;
  std::optional<int> FindBus(std::string_view path) const;
  // True also for the bus itself.
  bool IsWithin(int bus, int outer) const;

  std::vector<SoundParameter> globals;
  std::vector<SoundBusDefinition> buses{{.path = std::string(kMasterBus)}};
  std::vector<SoundEvent> events;
};

std::optional<int> FindParameter(std::span<const SoundParameter> parameters, std::string_view name);

}  // namespace vlmr
