/*
 * Carries the calls of game code to the SoundStage of the Audio service. A SoundInstance holds
 * only an id, which is looked up anew for each operation, so a handle to a freed instance finds
 * nothing and its calls fall through to a default. A SoundBus holds an index into the bank's buses
 * instead, with -1 for none.
 */
#include "engine/audio/sound.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

SoundStage& Stage() { return Service<Audio>().Stage(); }

// Holders may outlive the service, and must not bring it back.
SoundStage::Instance* FindInstance(int id) {
  Audio* audio = id != 0 && Engine::Exists() ? Engine::Current().Find<Audio>() : nullptr;
  return audio ? audio->Stage().Find(id) : nullptr;
}

// Rounds, because a position set in milliseconds may be held as a fraction just below it, and
// cutting that off would lose a millisecond.
int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

}  // namespace

void PlayOneShot(std::string_view event) {
  const SoundInstance instance = SoundInstance::Create(event);
  instance.Start();
  // Comes after Start, since a released instance is freed once it is stopped, and a new one is
  // stopped.
  instance.Release();
}

void SetGlobalParameter(std::string_view name, float value, ParameterChange change) {
  Stage().Globals().Set(name, value, change);
}

float GlobalParameter(std::string_view name) { return Stage().Globals().Get(name); }

SoundInstance SoundInstance::Create(std::string_view event) {
  SoundInstance instance;
  // An empty name leaves the id at 0, which FindInstance rejects without asking the engine.
  if (!event.empty()) instance._id = Stage().Create(event);
  return instance;
}

bool SoundInstance::IsValid() const { return FindInstance(_id) != nullptr; }

void SoundInstance::Start() const {
  // Stage() is reached only when an instance was found, which proves that the service exists, so
  // this call cannot create it.
  if (auto* instance = FindInstance(_id)) Stage().Start(*instance);
}

void SoundInstance::Stop(StopMode mode) const {
  if (auto* instance = FindInstance(_id)) Stage().Stop(*instance, mode);
}

void SoundInstance::Release() const {
  if (auto* instance = FindInstance(_id)) instance->released = true;
}

PlaybackState SoundInstance::State() const {
  const auto* instance = FindInstance(_id);
  // A freed instance reads as stopped, so code that waits for the end of a sound also gets past
  // one that is gone.
  return instance ? instance->state : PlaybackState::Stopped;
}

bool SoundInstance::IsPaused() const {
  const auto* instance = FindInstance(_id);
  return instance && instance->paused;
}

void SoundInstance::SetPaused(bool paused) const {
  if (auto* instance = FindInstance(_id)) Stage().SetPaused(*instance, paused);
}

int SoundInstance::Position() const {
  const auto* instance = FindInstance(_id);
  return instance ? Milliseconds(instance->position) : 0;
}

void SoundInstance::SetPosition(int milliseconds) const {
  // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5, where whole numbers would give 1.
  if (auto* instance = FindInstance(_id)) Stage().Seek(*instance, milliseconds / 1000.0);
}

int SoundInstance::Length() const {
  const auto* instance = FindInstance(_id);
  return instance ? Milliseconds(instance->event->length) : 0;
}

float SoundInstance::Parameter(std::string_view name) const {
  const auto* instance = FindInstance(_id);
  return instance ? instance->parameters.Get(name) : 0;
}

void SoundInstance::SetParameter(std::string_view name, float value, ParameterChange change) const {
  if (auto* instance = FindInstance(_id)) instance->parameters.Set(name, value, change);
}

void OwnedSound::Load(std::string_view event) {
  // Stops with a fade, so the old instance may still be heard while the new one is created. When
  // nothing is held, this and the release do nothing.
  _instance.Stop();
  _instance.Release();
  _instance = SoundInstance::Create(event);
}

SoundBus SoundBus::Find(std::string_view path) {
  SoundBus bus;
  bus._index = Service<Audio>().Bank().FindBus(path).value_or(-1);
  if (!bus.IsValid()) LogError("Unknown sound bus \"{}\"", path);
  return bus;
}

bool SoundBus::IsMuted() const { return IsValid() && Stage().BusAt(_index).muted; }

void SoundBus::SetMuted(bool muted) const {
  if (IsValid()) Stage().BusAt(_index).muted = muted;
}

float SoundBus::Volume() const { return IsValid() ? Stage().BusAt(_index).volume : 0; }

void SoundBus::SetVolume(float volume) const {
  // The test for a finite value must come first, because std::max would hand a NaN through. A
  // negative volume becomes 0; there is no upper limit.
  if (IsValid() && std::isfinite(volume)) Stage().BusAt(_index).volume = std::max(volume, 0.0f);
}

void SoundBus::StopAll(StopMode mode) const {
  if (IsValid()) Stage().StopBus(_index, mode);
}

}  // namespace vlmr
