/*
 * Starts an ambience loop whose newest instance others can reach, and repeats a one-shot while a
 * sequence stands at time zero.
 */
#include "shell/audio/sound_players.h"

#include "engine/animation/sequence_player.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

struct SharedAmbience {
  SoundInstance instance;
};

}  // namespace

SoundInstance AmbiencePlayer::ZeduzeDuraruAmbienceInstance() {
  return Service<SharedAmbience>().instance;
}

void AmbiencePlayer::OnFirstFrame() {
  // The player's own copy lets OnDestroy fade out this loop even after a later player has replaced
  // the shared one.
  _instance = Service<SharedAmbience>().instance = SoundInstance::Create(bwAmbience);
  _instance.Start();
  _instance.Release();
}

void TapToContinueSound::OnFirstFrame() { _playDir = Object().Get<SequencePlayer>(); }

void TapToContinueSound::Update() {
  if (!_playDir) return;
  const auto time = static_cast<float>(_playDir->CurrentTime());
  LogInfo("Current time of the pointer thingy is {}", time);
  if (time == 0) PlayOneShot(tapToContinueSFX);
}

}  // namespace vlmr
