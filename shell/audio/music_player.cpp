/*
 * Keeps four music instances in one shared service and steers them, along with the bus volumes and
 * a global pause parameter. Creating a player replaces all four. The static getters read the
 * shared set afresh on each call, so they give the newest instances whichever player made them.
 */
#include "shell/audio/music_player.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

constexpr char kPausedParameter[] = "FParam_Paused";

struct SharedMusic {
  SoundInstance gallery, deStijl, zeduzeDuraru, nyc;
};

void Replace(SoundInstance& instance, std::string_view event) {
  // Nobody could resume it any more, so it would never end.
  if (instance.IsPaused()) instance.Stop(StopMode::Immediate);
  // Has to come before the handle is overwritten, as nothing here could reach the old instance
  // afterwards.
  instance.Release();
  instance = SoundInstance::Create(event);
}

}  // namespace

SoundInstance MusicPlayer::GalleryMusicInst() { return Service<SharedMusic>().gallery; }
SoundInstance MusicPlayer::DeStijlMusicInst() { return Service<SharedMusic>().deStijl; }
SoundInstance MusicPlayer::ZeduzeDuraruMusicInst() { return Service<SharedMusic>().zeduzeDuraru; }
SoundInstance MusicPlayer::NYCmusicInst() { return Service<SharedMusic>().nyc; }

void MusicPlayer::OnCreate() {
  SharedMusic& music = Service<SharedMusic>();
  Replace(music.gallery, galleryMusic);
  Replace(music.deStijl, deStijlMusic);
  Replace(music.zeduzeDuraru, zeduzeDuraruMusic);
  Replace(music.nyc, darIrovUvedMusic);
}

void MusicPlayer::SetSFXVolume(float volume) { SFXBus().SetVolume(Clamp01(volume)); }

void MusicPlayer::SetMusicVolume(float volume) { MusicBus().SetVolume(Clamp01(volume)); }

void MusicPlayer::ShowMenu() {
  SetGlobalParameter(kPausedParameter, 1);
  GalleryMusicInst().Start();
  StartPauseMusic();
}

void MusicPlayer::HideMenu() {
  GalleryMusicInst().SetPaused(true);
  SetGlobalParameter(kPausedParameter, 0);
}

void MusicPlayer::StartPauseMusic() {
  const SoundInstance music = GalleryMusicInst();
  if (music.IsPaused()) {
    // The position is set while the music is still paused, so nothing is heard from the old place.
    music.SetPosition(SkipTime());
    music.SetPaused(false);
  } else {
    music.Start();
  }
  music.SetParameter("MainGalleryVolume", pauseMusicVolume);
}

int MusicPlayer::SkipTime() const {
  const SoundInstance music = GalleryMusicInst();
  const int position = music.Position() + SharedRandom().Int(minSkipTime, maxSkipTime);
  // Past the end it wraps round: at 170000 in a piece of 180000, a skip of 15000 gives 185000 and
  // so 5000. One subtraction is enough as long as the skip is no longer than the piece.
  return position >= music.Length() ? position - music.Length() : position;
}

void MusicPlayer::LoadGallery(std::string_view gallery) {
  LogInfo("Gallery loaded: {}", gallery);
  const bool desk = gallery == "FrontDesk";
  SetGlobalParameter(kPausedParameter, desk ? 1 : 0, ParameterChange::Jump);
  GalleryMusicInst().SetPaused(!desk);
  // The desk leaves here, before the buses are silenced; for other names whatever plays on them is
  // cut off at once.
  if (desk) return GalleryMusicInst().Start();
  MusicBus().StopAll(StopMode::Immediate);
  SFXBus().StopAll(StopMode::Immediate);
}

void MusicPlayer::GameSelectionStarted() { GalleryMusicInst().Stop(StopMode::FadeOut); }

}  // namespace vlmr
