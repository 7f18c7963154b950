// The state of all instances, parameters and buses. It makes no sound itself, so it behaves the
// same with a device, without one, and in a test.
#pragma once

#include <deque>
#include <map>

#include "engine/audio/mix.h"
#include "engine/audio/sound.h"
#include "engine/base/random.h"

namespace vlmr {

// The live values of a list of parameters.
class ParameterSet {
 public:
  explicit ParameterSet(std::span<const SoundParameter> parameters);

  bool Has(std::string_view name) const { return FindParameter(_parameters, name).has_value(); }
  // An unknown name logs an error.
  void Set(std::string_view name, float value, ParameterChange change);
  float Get(std::string_view name) const;
  float operator[](int index) const { return _values[index].now; }
  void Advance(float seconds);

 private:
  struct Value {
    float now, target;
  };

  std::optional<int> Require(std::string_view name) const;

  std::span<const SoundParameter> _parameters;
  std::vector<Value> _values;
};

class SoundStage {
 public:
  struct Instance {
    const SoundEvent* event;
    ParameterSet parameters;
    PlaybackState state = PlaybackState::Stopped;
    double position = 0;  // Seconds.
    bool cued = false;    // The next start begins at the position.
    bool paused = false;
    bool released = false;
    float fade = 1;
    float detune = 0;   // Semitones.
    float ringing = 0;  // Seconds for which it is still heard after its last note.
    int take = 0;       // None while it is silent.
    double takeFrom = 0;
  };
  struct Bus {
    float volume = 1;
    bool muted = false;
  };

  explicit SoundStage(const SoundBank& bank);

  // Answers the new instance's number; for an unknown event it logs an error and answers 0.
  int Create(std::string_view event);
  Instance* Find(int id);
  void Start(Instance& instance);
  void Stop(Instance& instance, StopMode mode);
  void SetPaused(Instance& instance, bool paused);
  void Seek(Instance& instance, double seconds);
  void StopBus(int bus, StopMode mode);

  Bus& BusAt(int index) { return _buses.at(index); }
  ParameterSet& Globals() { return _globals; }

  void Advance(double seconds);
  void Describe(Mix& mix) const;

  int InstanceCount() const;
  int PlayingCount(const SoundEvent& event) const;
  int TimesStarted(const SoundEvent& event) const;
  const std::deque<const SoundEvent*>& RecentStarts() const { return _recentStarts; }

 private:
  struct History {
    int starts = 0;
    double lastHeard = -1e9;
  };

  void BeginTake(Instance& instance);
  bool RecordStart(const SoundEvent& event);
  void Advance(Instance& instance, double seconds);
  Take DescribeTake(const Instance& instance) const;
  float Evaluate(const ParameterCurve& curve, const ParameterSet& own) const;
  float Product(std::span<const ParameterCurve> curves, const ParameterSet& own) const;
  float Sum(std::span<const ParameterCurve> curves, const ParameterSet& own) const;

  const SoundBank& _bank;
  ParameterSet _globals;
  std::vector<Bus> _buses;
  std::map<int, Instance> _instances;
  std::vector<History> _histories;  // One for each event.
  std::deque<const SoundEvent*> _recentStarts;
  Random _variation;
  double _now = 0;
  int _lastInstance = 0;
  int _lastTake = 0;
};

}  // namespace vlmr
