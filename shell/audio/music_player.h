// The long-lived music: the museum's own, heard on the title, at the desk and while a gallery's
// wall is open, and one piece each for three galleries, which start and steer it themselves.
//
//   MusicPlayer::DeStijlMusicInst().Start();  // From the first frame on.
//
// Every scene's player makes new instances. What was playing goes on until it is stopped.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vlmr {

class MusicPlayer final : public Component {
 public:
  // Those of the player created last; empty before the first.
  static SoundInstance GalleryMusicInst();
  static SoundInstance DeStijlMusicInst();
  static SoundInstance ZeduzeDuraruMusicInst();
  static SoundInstance NYCmusicInst();

  static SoundBus MasterBus() { return SoundBus::Find("bus:/"); }
  static SoundBus MusicBus() { return SoundBus::Find("bus:/Music"); }
  static SoundBus SFXBus() { return SoundBus::Find("bus:/SFX"); }
  static SoundBus PuzzleMusicBus() { return SoundBus::Find("bus:/Music/PuzzleMusic"); }
  static SoundBus GalleryBus() { return SoundBus::Find("bus:/Gallery"); }
  // Clamped to 0..1.
  static void SetSFXVolume(float volume);
  static void SetMusicVolume(float volume);

  // The wall slides in, and the gallery's music gives way to the museum's.
  void ShowMenu();
  static void HideMenu();
  // Resumes a little further on, as if the music had been playing in the next room.
  void StartPauseMusic();
  // Before the scene of that name loads.
  static void LoadGallery(std::string_view gallery);
  static void GameSelectionStarted();

  void OnCreate() override;

  std::string galleryMusic = "event:/Music/Gallery";
  std::string deStijlMusic = "event:/Music/DeStijl";
  std::string zeduzeDuraruMusic = "event:/Music/ZeduzeDuraru";
  std::string darIrovUvedMusic = "event:/Music/DarIrovUved";
  // Values of the parameter "MainGalleryVolume": on the title, and while the wall is open.
  float galleryMusicVolume = 1;
  float pauseMusicVolume = 0.5f;
  int minSkipTime = 2000;   // Milliseconds.
  int maxSkipTime = 20000;  // Never reached.

 private:
  // The position at which to resume.
  int SkipTime() const;
};

}  // namespace vlmr
