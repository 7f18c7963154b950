// All that game code needs of sound. Events, buses and parameters are authored in data/sound/ (see
// docs/sound.md) and named here in any letter case; an event also answers to its "{identifier}".
//
//   PlayOneShot("event:/Sound Design/Main & UI/Button YES");
//   _music = SoundInstance::Create("event:/Music/Gallery");
//   _music.Start();
//   _music.SetParameter("MainGalleryVolume", 0.5f);
//
// A name that the bank lacks logs an error. An empty event name means "no sound" and is no error.
// Sound runs on real time, whatever the time scale, and has no place in space.
#pragma once

#include <string_view>

namespace vlmr {

// Whether a parameter moves at its authored speed or jumps.
enum class ParameterChange { Glide, Jump };
enum class StopMode { FadeOut, Immediate };
enum class PlaybackState { Stopped, Playing, Stopping };

void PlayOneShot(std::string_view event);
// The value is clamped to the parameter's range.
void SetGlobalParameter(std::string_view name, float value,
                        ParameterChange change = ParameterChange::Glide);
// Where the parameter is now, which during a glide is short of where it was sent.
float GlobalParameter(std::string_view name);

// Names one playable copy of an event. Dropping the name neither stops nor frees the copy: call
// Release, or hold an OwnedSound. On an empty or freed instance every operation does nothing.
class SoundInstance {
 public:
  SoundInstance() = default;
  // Stopped, at position 0.
  static SoundInstance Create(std::string_view event);

  bool IsValid() const;
  // From the beginning, or from where SetPosition put a stopped instance. A paused instance keeps
  // its pause and its position.
  void Start() const;
  // Leaves the pause and the position as they are.
  void Stop(StopMode mode = StopMode::FadeOut) const;
  // Frees the instance as soon as it is stopped.
  void Release() const;
  PlaybackState State() const;  // A pause does not change it.

  bool IsPaused() const;
  void SetPaused(bool paused) const;
  // Whole milliseconds. A loop's position wraps at its length.
  int Position() const;
  void SetPosition(int milliseconds) const;
  int Length() const;

  float Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float value,
                    ParameterChange change = ParameterChange::Glide) const;

  bool operator==(const SoundInstance&) const = default;

 private:
  int _id = 0;
};

// An instance that fades out and is freed when its holder goes: `_hum.Load(path); _hum->Start();`
class OwnedSound {
 public:
  OwnedSound() = default;
  OwnedSound(const OwnedSound&) = delete;
  OwnedSound& operator=(const OwnedSound&) = delete;
  ~OwnedSound() { Load({}); }

  // Lets go of the instance held so far.
  void Load(std::string_view event);
  const SoundInstance* operator->() const { return &_instance; }

 private:
  SoundInstance _instance;
};

// A mixing group, such as "bus:/Music". Its mute, volume and stop reach the buses inside it too.
class SoundBus {
 public:
  SoundBus() = default;
  static SoundBus Find(std::string_view path);

  bool IsValid() const { return _index >= 0; }
  bool IsMuted() const;
  void SetMuted(bool muted) const;
  float Volume() const;  // A factor; 1 at first.
  void SetVolume(float volume) const;
  void StopAll(StopMode mode) const;

 private:
  int _index = -1;
};

}  // namespace vlmr
