/*
 * Carries out script steps on scene objects and sound. The sequence and view commands create their
 * object in Start, answer IsFinished from its state and destroy it in CleanUp, while the audio
 * command does its work in Start and keeps nothing.
 */
#include "shell/story/sequence_commands.h"

#include "core/buttons/button_3d.h"
#include "engine/animation/sequence_player.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "shell/audio/music_player.h"

namespace vlmr {

void PlaySequenceCommand::Start() {
  _hasStarted = true;
  _sequence = _sequenceTemplate.Instantiate();
  _director = _sequence->Get<SequencePlayer>();
  if (!_director) {
    return LogError("[PlaySequenceCommand] {} has no SequencePlayer, so it ends at once",
                    _sequence->Name());
  }
  _director->Play();
}

bool PlaySequenceCommand::IsFinished() const {
  if (!_director) return _hasStarted;
  // A stop alone is not the end. A sequence paused at 2.5 s keeps that time and goes on counting
  // as unfinished; only a stopped player whose time is back at 0 is done.
  return !_director->IsPlaying() && _director->CurrentTime() == 0;
}

void PlaySequenceCommand::CleanUp() {
  if (_sequence) _sequence->Destroy();
}

void ShowViewCommandSO::Start() {
  _chapterTitleView = ViewTemplate.Instantiate();
  Button3D* button = _chapterTitleView->GetInChildren<Button3D>(Inactive::Include);
  // Without a button no click could ever end the step, so it counts as finished at once.
  _isFinished = !button;
  if (!button) {
    return LogError(
        "[ShowViewCommandSO::Start] View instantiated by command should have Button3D, this is how "
        "we can check if the command is finished");
  }
  button->AddListener(*this, [this] {
    PlayOneShot(_clickEventName);
    _isFinished = true;
  });
  SetGlobalParameter("Quote", 0);
}

void ShowViewCommandSO::CleanUp() {
  if (_chapterTitleView) _chapterTitleView->Destroy();
}

void TriggerAudioCommandSO::Start() {
  PlayOneShot(audioEvent);
  if (audioParameter.empty()) return;
  MusicPlayer::DeStijlMusicInst().SetParameter(audioParameter, parameterValue);
}

}  // namespace vlmr
