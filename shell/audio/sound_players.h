// Small components that each look after one sound.
#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vlmr {

class SequencePlayer;

namespace AudioEventExtensions {
// Also while it is paused or fading out.
inline bool IsPlaying(SoundInstance instance) { return instance.State() != PlaybackState::Stopped; }
}  // namespace AudioEventExtensions

// Plays a loop from its first frame, and fades it out when it is destroyed.
class AmbiencePlayer final : public Component {
 public:
  explicit AmbiencePlayer(std::string event = {}) : bwAmbience(std::move(event)) {}

  // That of the player started last.
  static SoundInstance ZeduzeDuraruAmbienceInstance();

  void OnFirstFrame() override;
  void OnDestroy() override { _instance.Stop(StopMode::FadeOut); }

  std::string bwAmbience;

 private:
  SoundInstance _instance;
};

// Receives the steps of a walk. The museum's visitors tread softly: neither makes a sound.
class FootstepPlayer final : public Component {
 public:
  void PlayFootstepMan() {}
  void PlayFootstepWoman() {}

  std::string footstepMan = "{f6613c97-2d5b-4559-b594-a1b9fba95a28}";
  std::string footstepWoman = "{326263af-b227-4a29-aa5f-f0e1f42740cd}";
};

// Sounds in every frame in which the sequence on its object stands at its start.
class TapToContinueSound final : public Component {
 public:
  void OnFirstFrame() override;
  void Update() override;

  std::string tapToContinueSFX = "event:/Sound Design/Main & UI/TapToContinue";

 private:
  Handle<SequencePlayer> _playDir;
};

}  // namespace vlmr
