/*
 * Keeps the state of sound instances and turns it into a Mix on request. Create makes a stopped
 * instance, Find gives access to it by number, and Start, Stop, SetPaused and Seek change its
 * state. Advance then moves time, glides, fades and positions on, and Describe reads the result
 * without changing it. What is audible hangs on the take number: a new one marks a fresh beginning
 * from takeFrom, and 0 leaves the instance out of the mix. Events are referred to by pointers into
 * the bank, which must therefore outlive the stage and keep its events in place.
 */
#include "engine/audio/sound_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace vlmr {
namespace {

constexpr float kRingSeconds = 2.5f;
constexpr std::size_t kRecentStarts = 256;

// A released instance that still plays is not freed until it stops.
bool IsFreed(const SoundStage::Instance& instance) {
  return instance.released && instance.state == PlaybackState::Stopped;
}

// Without a duration the whole way is gone at once.
float StepOf(double seconds, float duration) { return duration > 0 ? seconds / duration : 1; }

}  // namespace

// Values share their index with the parameters, which are only viewed here and must outlive the
// set.
ParameterSet::ParameterSet(std::span<const SoundParameter> parameters) : _parameters(parameters) {
  for (const auto& parameter : parameters)
    _values.push_back({parameter.initial, parameter.initial});
}

void ParameterSet::Set(std::string_view name, float value, ParameterChange change) {
  const auto index = Require(name);
  // A NaN would pass through the clamp and spoil every later glide, so the old target stays.
  if (!index || std::isnan(value)) return;
  const SoundParameter& parameter = _parameters[*index];
  Value& live = _values[*index];
  live.target = Clamp(value, parameter.min, parameter.max);
  if (change == ParameterChange::Jump || parameter.glideSeconds == 0) live.now = live.target;
}

float ParameterSet::Get(std::string_view name) const {
  const auto index = Require(name);
  return index ? _values[*index].now : 0;
}

void ParameterSet::Advance(float seconds) {
  for (std::size_t i = 0; i < _values.size(); ++i) {
    const SoundParameter& parameter = _parameters[i];
    // The speed is set by the full range, not by the distance: from 0 to 10 with a glide of 2
    // seconds, 0.02 seconds move the value by 0.1, so a change of 5 takes 1 second.
    const float step = (parameter.max - parameter.min) * StepOf(seconds, parameter.glideSeconds);
    _values[i].now = MoveTowards(_values[i].now, _values[i].target, step);
  }
}

std::optional<int> ParameterSet::Require(std::string_view name) const {
  const auto index = FindParameter(_parameters, name);
  if (!index) LogError("Unknown sound parameter \"{}\"", name);
  return index;
}

SoundStage::SoundStage(const SoundBank& bank)
    : _bank(bank),
      _globals(bank.globals),
      _buses(bank.buses.size()),
      _histories(bank.events.size()) {}

int SoundStage::Create(std::string_view name) {
  const SoundEvent* event = _bank.FindEvent(name);
  if (!event) {
    LogError("Unknown sound event \"{}\"", name);
    return 0;
  }
  // Numbers begin at 1, which leaves 0 to mean that there is no instance.
  _instances.emplace(++_lastInstance, Instance{event, ParameterSet(event->parameters)});
  return _lastInstance;
}

// A freed instance is hidden at once, even while the map still holds it to let it ring out.
SoundStage::Instance* SoundStage::Find(int id) {
  const auto found = _instances.find(id);
  return found == _instances.end() || IsFreed(found->second) ? nullptr : &found->second;
}

void SoundStage::Start(Instance& instance) {
  const SoundEvent& event = *instance.event;
  // A paused instance, or one moved by Seek while stopped, keeps its position; any other starts
  // over.
  if (!instance.paused && !instance.cued) instance.position = 0;
  instance.cued = false;
  instance.state = PlaybackState::Playing;
  instance.fade = event.fadeIn > 0 ? 0 : 1;
  const bool spaced = RecordStart(event);
  // A start too close to the last heard one gets no new take, though its state and position run on
  // as usual. Loops are let through, as they would otherwise stay silent for as long as they run.
  if (!spaced && !event.loops) return;
  instance.detune = _variation.Float(-event.variation, event.variation);
  BeginTake(instance);
}

void SoundStage::Stop(Instance& instance, StopMode mode) {
  // A paused instance is already silent, so there is nothing to fade out.
  if (mode == StopMode::Immediate || instance.paused) {
    instance.state = PlaybackState::Stopped;
    instance.take = 0;
  } else if (instance.state == PlaybackState::Playing) {
    instance.state = PlaybackState::Stopping;
  }
}

void SoundStage::SetPaused(Instance& instance, bool paused) {
  // Without this check a repeated call would begin a new take and so restart the sound.
  if (instance.paused == paused) return;
  instance.paused = paused;
  // Resuming fades in again, but an instance that was fading out keeps the level it had reached.
  if (!paused && instance.event->fadeIn > 0 && instance.state == PlaybackState::Playing) {
    instance.fade = 0;
  }
  BeginTake(instance);
}

void SoundStage::Seek(Instance& instance, double seconds) {
  const SoundEvent& event = *instance.event;
  seconds = std::max(seconds, 0.0);
  // With a length of 10 seconds, seeking to 23 lands at 3 in a loop and at 10 otherwise.
  instance.position =
      event.loops ? std::fmod(seconds, event.length) : std::min(seconds, event.length);
  instance.cued = instance.state == PlaybackState::Stopped;
  BeginTake(instance);
}

void SoundStage::StopBus(int bus, StopMode mode) {
  for (auto& [id, instance] : _instances) {
    if (_bank.IsWithin(instance.event->bus, bus)) Stop(instance, mode);
  }
}

// Must be called after state, pause and position are set, because it reads all three.
void SoundStage::BeginTake(Instance& instance) {
  const bool heard = !instance.paused && instance.state != PlaybackState::Stopped;
  instance.take = heard ? ++_lastTake : 0;
  instance.takeFrom = instance.position;
}

// Answers whether the start keeps its distance from the last one that was heard.
bool SoundStage::RecordStart(const SoundEvent& event) {
  _recentStarts.push_back(&event);
  if (_recentStarts.size() > kRecentStarts) _recentStarts.pop_front();
  // The pointer's offset is the index, so the event must be the bank's own element and not a copy.
  History& history = _histories[&event - _bank.events.data()];
  ++history.starts;
  // Refused starts do not move lastHeard: with a spacing of 0.1, starts at 0, 0.06 and 0.12
  // seconds are heard, refused and heard. Time stands still between calls of Advance, so two
  // starts within one frame are 0 apart.
  if (_now - history.lastHeard < event.spacing) return false;
  history.lastHeard = _now;
  return true;
}

void SoundStage::Advance(double seconds) {
  _now += seconds;
  _globals.Advance(seconds);
  for (auto& [id, instance] : _instances) Advance(instance, seconds);
  // A freed instance stays until its take is 0, so that its last notes can ring out. Pointers from
  // Find to an erased instance end here.
  std::erase_if(_instances,
                [](auto& entry) { return IsFreed(entry.second) && !entry.second.take; });
}

void SoundStage::Advance(Instance& instance, double seconds) {
  const SoundEvent& event = *instance.event;
  instance.parameters.Advance(seconds);
  // After a natural end the take lives on until the ringing time is used up; an immediate stop has
  // already cleared it.
  if (instance.state == PlaybackState::Stopped) {
    instance.ringing -= seconds;
    if (instance.ringing <= 0) instance.take = 0;
    return;
  }
  if (instance.state == PlaybackState::Stopping) {
    instance.fade = MoveTowards(instance.fade, 0, StepOf(seconds, event.fadeOut));
    if (instance.fade == 0) return Stop(instance, StopMode::Immediate);
  } else {
    instance.fade = MoveTowards(instance.fade, 1, StepOf(seconds, event.fadeIn));
  }
  // A pause holds only the position; parameters and fades above have moved on.
  if (instance.paused) return;
  instance.position += seconds;
  // The remainder keeps the overshoot: in a loop of 8 seconds, 7.99 plus 0.02 goes on at 0.01. It
  // is below the length, so a loop does not reach the end below.
  if (event.loops) instance.position = std::fmod(instance.position, event.length);
  if (instance.position < event.length) return;
  instance.position = event.length;
  instance.state = PlaybackState::Stopped;
  instance.ringing = kRingSeconds;
}

void SoundStage::Describe(Mix& mix) const {
  mix.busGains.clear();
  for (std::size_t i = 0; i < _buses.size(); ++i) {
    const SoundBusDefinition& bus = _bank.buses[i];
    // The parent's gain is read from the list being built, so the bank must list parents before
    // their children. A parent at 0.5 and a child at 0.5 give 0.25.
    const float outer = bus.parent < 0 ? 1 : mix.busGains[bus.parent];
    const float volume = _buses[i].muted ? 0 : _buses[i].volume;
    mix.busGains.push_back(outer * volume * bus.gain * Product(bus.gains, _globals));
  }
  mix.takes.clear();
  for (const auto& [id, instance] : _instances) {
    if (instance.take) mix.takes.push_back(DescribeTake(instance));
  }
}

Take SoundStage::DescribeTake(const Instance& instance) const {
  const SoundEvent& event = *instance.event;
  const ParameterSet& own = instance.parameters;
  // Gains multiply while bends and pitches add up, so a layer without curves gets factor 1 and
  // offset 0.
  const float gain = event.gain * instance.fade * Product(event.gains, own);
  Take take{instance.take, &event, instance.takeFrom};
  for (std::size_t i = 0; i < event.layers.size(); ++i) {
    const SoundLayer& layer = event.layers[i];
    take.layers[i] = {gain * layer.gain * Product(layer.gains, own),
                      instance.detune + Sum(layer.bends, own), RoundToInt(Sum(layer.pitches, own))};
  }
  return take;
}

float SoundStage::Evaluate(const ParameterCurve& curve, const ParameterSet& own) const {
  // The curve's index counts within whichever of the two sets it names.
  return curve.At((curve.global ? _globals : own)[curve.parameter]);
}

float SoundStage::Product(std::span<const ParameterCurve> curves, const ParameterSet& own) const {
  float product = 1;
  for (const ParameterCurve& curve : curves) product *= Evaluate(curve, own);
  return product;
}

float SoundStage::Sum(std::span<const ParameterCurve> curves, const ParameterSet& own) const {
  float sum = 0;
  for (const ParameterCurve& curve : curves) sum += Evaluate(curve, own);
  return sum;
}

int SoundStage::InstanceCount() const {
  return std::count_if(_instances.begin(), _instances.end(),
                       [](const auto& entry) { return !IsFreed(entry.second); });
}

int SoundStage::PlayingCount(const SoundEvent& event) const {
  return std::count_if(_instances.begin(), _instances.end(), [&](const auto& entry) {
    const Instance& instance = entry.second;
    // An instance that is fading out still counts as playing.
    return instance.event == &event && instance.state != PlaybackState::Stopped && !instance.paused;
  });
}

int SoundStage::TimesStarted(const SoundEvent& event) const {
  return _histories[&event - _bank.events.data()].starts;
}

}  // namespace vlmr
