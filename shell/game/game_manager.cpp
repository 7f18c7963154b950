/*
 * Holds what must outlast a scene and acts on the engine's events. A loaded scene brings an
 * unforced load of progress, and pausing or quitting an unforced save. Each frame serves the kiosk
 * first, then the prompts that a tap ends, the frame counter and the debug keys. In installation
 * mode the timers are armed at the start, on switching the mode on and at a restart; a press
 * renews the wait for a visitor, and a deadline that falls due leads to a popup or back to the
 * title.
 */
#include "shell/game/game_manager.h"

#include "core/input/pointer_input_module_v2.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/platform/display.h"
#include "engine/storage/save_library.h"
#include "engine/ui/canvas.h"
#include "shell/audio/music_player.h"
#include "shell/game/debug_keys.h"
#include "shell/game/frame_counter.h"
#include "shell/game/localized_terms.h"
#include "shell/game/newsletter.h"
#include "shell/save/game_data_controller.h"
#include "shell/save/global_game_settings.h"

namespace vlmr {
namespace {

std::string NameAtLaunch() { return Engine::Current().IsDevelopment() ? "Your Name" : ""; }

// A missing name is logged and still returned as empty, so that LoadMiniGame and
// GetGameIconForGalleryType can stop at it.
std::string Required(std::string_view name, std::string_view lookup, GalleryType gallery) {
  if (name.empty()) LogError("[{}] Add gallery type for gallery {}", lookup, ToString(gallery));
  return std::string(name);
}

}  // namespace

GameManager& AddGameManager() {
  // The scene's own: it goes with the scene, and the next scene brings another.
  if (!TheWorld().Find<PointerInputModuleV2>(Inactive::Include)) {
    CreateObject("EventSystem").Add<PointerInputModuleV2>();
  }
  // From the second scene on the function ends here, so anything that each scene needs for itself
  // has to come before this.
  if (GameManager* existing = TheWorld().Find<GameManager>()) return *existing;
  SceneObject& object = CreateObject("GameManager");
  GameManager& manager = object.Add<GameManager>();
  manager.frameCounter = AddFrameCounter(object);
  object.AddChild("GameData").Add<GameDataController>();
  return manager;
}

GameManager::GameManager() : yourName(NameAtLaunch()), uiElementLayerMask(MaskOf(kUiLayer)) {
  dontDestroyOnLoad = true;
  _timers.times = LoadData<InstallationTimes>("settings/installation.json");
}

void GameManager::OnCreate() {
  SceneSingleton::OnCreate();
  // A surplus manager is known only after the base class has run; it must not touch the display.
  if (IsMarkedForDestroy()) return;
  Display& display = Service<Display>();
  display.targetFrameRate = display.Current().refreshRate;
  // Only the start value: ToggleFPSCounter can still show the counter in any build.
  if (!Engine::Current().IsDevelopment()) enableFrameCounter = false;
  Service<SaveLibrary>();
}

void GameManager::OnEnable() { TheWorld().sceneLoaded.Connect(*this, &GameManager::OnSceneLoaded); }

void GameManager::OnDisable() { TheWorld().sceneLoaded.Disconnect(*this); }

void GameManager::OnSceneLoaded() {
  LogInfo("Scene loaded: {}", TheWorld().SceneName());
  _promptsToStopOnTap.clear();
  Load(false);
}

// After the first scene's load, so that the title is seen before a gallery is resumed.
void GameManager::OnFirstFrame() {
  OnRemoteSettingsUpdated();
  // The timers have just been armed, so the first RunInstallation must not take a mode that is
  // already on for one newly switched on.
  _installationWasOn = GlobalGameSettings::Instance().EnableRYST;
  _progress.ReadLastActiveGame();
}

void GameManager::Update() {
  RunInstallation();
  if (TheInput().Primary().released && !IsPointerOverUIElement()) StopPrompts();
  if (frameCounter) frameCounter->SetActive(enableFrameCounter);
  HandleDebugKeys(*this);
}

void GameManager::OnPause(bool paused) {
  if (paused) Save(false);
}

void GameManager::OnQuit() {
  SceneSingleton::OnQuit();
  Save(false);
}

std::string GameManager::GetSceneNameForGallery(GalleryType gallery) {
  return Required(NamesOf(gallery).scene, "GetSceneNameForGallery", gallery);
}

std::string GameManager::GetLocalizedGalleryName(GalleryType gallery) {
  return Translate(Required(NamesOf(gallery).nameTerm, "GetLocalizedGalleryName", gallery));
}

std::string GameManager::GetLocalizableTermForGallery(GalleryType gallery) {
  using enum GalleryType;
  // The desk does have a nameTerm, which GetLocalizedGalleryName uses, so it has to be ruled out
  // by hand.
  if (gallery == None || gallery == Title || gallery == FrontDesk) return {};
  return Required(NamesOf(gallery).nameTerm, "GetTitleTermForGallery", gallery);
}

Sprite GameManager::GetGameIconForGalleryType(GalleryType gallery) {
  const std::string icon = Required(NamesOf(gallery).icon, "GetGameIconForGalleryType", gallery);
  return icon.empty() ? Sprite() : Sprite::Load(icon);
}

void GameManager::LoadMiniGame(GalleryType gallery) {
  const std::string scene = GetSceneNameForGallery(gallery);
  // For None the scene is empty and the error already logged; the current scene stays.
  if (scene.empty()) return;
  MusicPlayer::LoadGallery(scene);
  TheWorld().LoadScene(scene);
}

void GameManager::RestartGame() {
  Service<Desktop>().RefreshRemoteSettings();
  OnRemoteSettingsUpdated();
  // Comes before onRestart, whose listeners thus find no active gallery, but the old scene still
  // in place.
  ClearActiveMiniGame();
  yourName = NameAtLaunch();
  onRestart.Emit();
  LoadMiniGame(GalleryType::Title);
}

void GameManager::Activate(Handle<IGame> gallery) {
  // Compared before it is overwritten; setting the same gallery again is no change.
  if (gallery != _activeMiniGame) _progress.OnGalleryChanged();
  _activeMiniGame = std::move(gallery);
}

void GameManager::ToggleShowSolution() {
  if (_activeMiniGame) _activeMiniGame->ToggleShowSolution();
}

void GameManager::ResetActiveGameProgress() {
  if (_progress.ResetGallery()) ShowMenu(false, true, false);
}

void GameManager::ClearDirectory(const std::string& path) {
  Service<SaveLibrary>().ClearFolder(path);
}

bool GameManager::ToggleMusic() {
  _music = !_music;
  MusicPlayer::MusicBus().SetMuted(!_music);
  return _music;
}

bool GameManager::ToggleSound() {
  _sound = !_sound;
  MusicPlayer::SFXBus().SetMuted(!_sound);
  return _sound;
}

void GameManager::OnRemoteSettingsUpdated() {
  _timers.ArmPlayTime(Time().Now());
  ResetAreYouStillThereTimer();
}

void GameManager::ResetAreYouStillThereTimer() {
  _timers.ArmStillThere(Time().Now());
  LogInfo("Reset Are You Still There");
}

void GameManager::RunInstallation() {
  const bool on = GlobalGameSettings::Instance().EnableRYST;
  // Stored before the early return, so switching off is noticed too, and switching on again arms
  // the timers afresh instead of meeting old deadlines.
  const bool wasOn = std::exchange(_installationWasOn, on);
  if (!on) return;
  if (!wasOn) OnRemoteSettingsUpdated();
  // Ahead of TakeDue, so a press in the very frame in which the wait ends still counts.
  if (TheInput().Primary().pressed) ResetAreYouStillThereTimer();

  switch (_timers.TakeDue(Time().Now())) {
    case InstallationTimers::Deadline::None: break;
    case InstallationTimers::Deadline::PlayTime: ShowPlaytimesUpSubscribePopup(); break;
    case InstallationTimers::Deadline::StillThere: OnVisitorIdle(); break;
    case InstallationTimers::Deadline::Reset: RestartGame(); break;
  }
}

void GameManager::OnVisitorIdle() {
  if (_timers.IsPlayTimeOver()) {
    RestartGame();
  } else {
    ShowPopup({.type = PopupType::OneButtonAction,
               .message = LocalizedTerms::Popup::AreYouStillThere(),
               .yesAction = [] { Instance()->ResetAreYouStillThereTimer(); },
               .btn1txt = LocalizedTerms::PopupBtn::Yes(),
               .overwrite = true});
  }
  _timers.ArmReset(Time().Now());
}

void GameManager::ShowPlaytimesUpSubscribePopup() {
  ShowPopup({.type = PopupType::TwoButtonActionInput,
             .message = LocalizedTerms::Popup::SubcribeToNewsletter(),
             .btn1txt = LocalizedTerms::PopupBtn::Ok(),
             .overwrite = true,
             .inputSubmitTxt = LocalizedTerms::PopupBtn::Subscribe(),
             .inputfieldBtnAction = [](const std::string& email) {
               Instance()->SubscribeUserToMailchimp(email);
             }});
  // With the play time over, OnVisitorIdle restarts the game without asking first.
  _timers.EndPlayTime();
}

void GameManager::SubscribeUserToMailchimp(std::string email) {
  // Starts the sign-up as a routine and returns at once, so the caller learns nothing here of its
  // outcome.
  StartRoutine(SubscribeToNewsletter(std::move(email)));
}

}  // namespace vlmr
