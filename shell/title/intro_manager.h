// Spells the game's title, one word to a room. Each tap moves on by a room; the last one leads into
// the museum.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/sequence_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "shell/title/intro_room.h"

namespace vlmr {

class IntroManager final : public Component {
 public:
  // The room that the camera shows or moves to.
  int Phase() const { return _phase; }
  bool IsCameraMoving() const { return _cameraTween.IsPlaying(); }

  void GoToNextPhase();
  void ShowTutorial();
  void SpawnRooms();
  void SpawnRoom(Vec3 position, const std::string& paintingWord, int roomIndex, int totalRooms);
  void InstantiateAudio();
  void CheckIsPlayingTest() const;

  void OnFirstFrame() override;
  void Update() override;
  void LateUpdate() override;

  // Both are optional.
  Handle<SceneObject> HandIcon;
  Handle<SequencePlayer> TutorialAnimation;
  float TimeBeforeTutorial = 4;  // Seconds.
  Template<IntroRoom> IntroRoomTemplate;
  float AnimateBetweenRoomsDuration = 0.8f;

 private:
  void OnTap();
  void RespellTitle();

  std::string _title;  // As the rooms spell it.
  int _phase = 0;
  float _cameraPlace = 0;  // In rooms, whose width changes with the window.
  std::vector<Handle<IntroRoom>> _rooms;
  Tween _hintDelay;
  Tween _cameraTween;
  SoundBus _musicBus;
  SoundBus _galleryBus;
};

}  // namespace vlmr
