/*
 * Spells the translated title as a row of rooms, one word to each, and moves the camera along the
 * row by taps. A tap that is accepted raises _phase at once, while a tween carries _cameraPlace
 * after it. Both count in rooms, and only LateUpdate turns them into world positions. A change of
 * language that alters the title rebuilds the row and returns to the first room.
 */
#include "shell/title/intro_manager.h"

#include "core/cameras/camera_extensions.h"
#include "core/helpers/list_extensions.h"
#include "engine/animation/curve.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/platform/desktop.h"
#include "engine/scene/world.h"
#include "engine/text/split.h"
#include "shell/audio/music_player.h"
#include "shell/audio/sound_players.h"

namespace vlmr {
namespace {

constexpr int kSceneAfterIntro = 1;

float RoomWidth() { return CameraExtensions::WidthWorldSpace(*Camera::Main()); }

void SetX(SceneObject& object, float x) {
  const Vec3 position = object.Position();
  object.SetPosition({x, position.y, position.z});
}

}  // namespace

void IntroManager::OnFirstFrame() {
  // The pending call is kept so that OnTap can kill it: whoever taps before the delay has run out
  // never sees the hint.
  _hintDelay = CallAfter(*this, TimeBeforeTutorial, [this] { ShowTutorial(); });
  SpawnRooms();
  Service<Localization>().languageChanged.Connect(*this, &IntroManager::RespellTitle);
  _musicBus = SoundBus::Find("Bus:/Music");
  _galleryBus = SoundBus::Find("Bus:/Gallery");
  InstantiateAudio();
}

void IntroManager::Update() {
  // Nothing in this scene but UI takes the pointer.
  if (Service<Desktop>().IsSplashFinished() && TheInput().Primary().released &&
      !Service<EventSystem>().ObjectUnderPrimaryPointer()) {
    OnTap();
  }
}

// Places are worked out again each frame from the current view width, so the rooms stay edge to
// edge when the window changes shape. With a width of 10 and a _cameraPlace of 1.5, the camera
// stands at x = 15, halfway between the rooms at 10 and 20.
void IntroManager::LateUpdate() {
  const float width = RoomWidth();
  for (std::size_t i = 0; i < _rooms.size(); ++i) SetX(_rooms[i]->Object(), width * i);
  SetX(Camera::Main()->Object(), width * _cameraPlace);
}

// A tap during the camera's move still puts the hint away but does not advance, so a quick double
// tap cannot skip a word.
void IntroManager::OnTap() {
  _hintDelay.Kill();
  if (TutorialAnimation) TutorialAnimation->Stop();
  if (HandIcon) HandIcon->SetActive(false);
  if (!IsCameraMoving()) GoToNextPhase();
}

void IntroManager::GoToNextPhase() {
  // With three rooms, the first two taps lead to phases 1 and 2, and the third makes it 3 and
  // loads the next scene. Without any rooms, the first tap does so.
  if (++_phase >= std::ssize(_rooms)) {
    TheWorld().LoadScene(kSceneAfterIntro);
    return;
  }
  PlayOneShot("event:/Sound Design/Main & UI/IntroGoToNextScreen");
  _cameraTween.Kill();
  _cameraTween =
      TweenValue(*this, _cameraPlace, _phase, AnimateBetweenRoomsDuration, [this](float place) {
        _cameraPlace = place;
      }).SetEase(Curve::EaseInOut());
}

void IntroManager::ShowTutorial() {
  if (TutorialAnimation) TutorialAnimation->Play();
}

void IntroManager::SpawnRooms() {
  _title = Translate("Global/GameTitle");
  const std::vector<std::string> words = SplitAtSpaces(_title);
  const auto count = static_cast<int>(words.size());
  for (int i = 0; i < count; ++i) SpawnRoom({RoomWidth() * i, 0, 0}, words[i], i, count);
}

void IntroManager::SpawnRoom(Vec3 position, const std::string& paintingWord, int roomIndex,
                             int totalRooms) {
  IntroRoom& room = IntroRoomTemplate.Instantiate();
  room.Object().SetPosition(position);
  room.SetRoomText(paintingWord, roomIndex, totalRooms);
  _rooms.emplace_back(room);
}

void IntroManager::RespellTitle() {
  // The signal may come with a title that is spelled the same; the rooms and the player's progress
  // then stay.
  if (_title == Translate("Global/GameTitle")) return;
  // Figures that walk are not children of their room, so destroying the room would leave them
  // behind. They must go while the room's list can still be reached.
  for (const auto& room : _rooms) ListExtensions::DestroyObjectsAndClear(room->RoomObjects);
  ListExtensions::DestroyObjectsAndClear(_rooms);
  SpawnRooms();
  // A tween left running would go on writing _cameraPlace after the reset.
  _cameraTween.Kill();
  _cameraPlace = _phase = 0;
}

void IntroManager::InstantiateAudio() {
  _musicBus.StopAll(StopMode::Immediate);
  SetGlobalParameter("FParam_Paused", 1, ParameterChange::Jump);
  _galleryBus.SetMuted(false);
  // The volume is set before the start, so that the music does not begin at another level. In a
  // scene without a MusicPlayer, the gallery music is not started here.
  if (const MusicPlayer* player = TheWorld().Find<MusicPlayer>()) {
    MusicPlayer::GalleryMusicInst().SetParameter("MainGalleryVolume", player->galleryMusicVolume);
    MusicPlayer::GalleryMusicInst().Start();
  }
}

void IntroManager::CheckIsPlayingTest() const {
  LogInfo("{}",
          AudioEventExtensions::IsPlaying(MusicPlayer::GalleryMusicInst()) ? "True" : "False");
}

}  // namespace vlmr
