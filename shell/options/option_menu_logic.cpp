/*
 * Keeps the option widgets in step with the state behind them. Enabling the menu copies that state
 * into the widgets; a change to a widget goes straight on to the game manager, the music player,
 * the display, the settings or the preferences. The menu itself remembers only the windowed mode
 * and which group of options is shown. Resetting progress and quitting pass through a question
 * first, and times typed as text through ReadSeconds.
 */
#include "shell/options/option_menu_logic.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "core/widgets/hv_toggle.h"
#include "engine/localisation/localized_text.h"
#include "engine/platform/desktop.h"
#include "engine/platform/display.h"
#include "engine/storage/preferences.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/open_close_animation.h"
#include "engine/ui/slider.h"
#include "shell/audio/music_player.h"
#include "shell/game/common_popups.h"
#include "shell/game/game_manager.h"
#include "shell/game/localized_terms.h"
#include "shell/look/widgets.h"
#include "shell/options/info_menu_logic.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/save_load_keys.h"
#include "shell/save/save_rules.h"

namespace vlmr {
namespace {

constexpr const char* kWindowedKey = SaveLoadKeys::Preferences::Windowed;
constexpr char kColorBlindKey[] = "vlmr_colorblindmode";

// The volume is set by the constructor, so it happens when the service is first made. Later calls
// of SetStartingVolume find the service there and leave the player's volume alone.
struct StartingVolume {
  StartingVolume() { MusicPlayer::SetSFXVolume(0.5f); }
};

GameManager& Manager() { return *GameManager::Instance(); }
GlobalGameSettings& Settings() { return GlobalGameSettings::Instance(); }

std::locale SystemLocale() {
  // The classic locale does not depend on the machine, so a headless run reads the same text the
  // same way everywhere.
  if (Engine::Current().Config().headless) return std::locale::classic();
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {  // The environment names one that is not installed.
    return std::locale::classic();
  }
}

// Answers whether the text was a time within the field's range.
template <typename Seconds>
bool ReadSeconds(std::string_view text, Seconds& seconds) {
  std::istringstream reader{std::string(text)};
  reader.imbue(SystemLocale());
  float number = 0;
  // The whole text must be one number: " 90 " passes, while "90s", an empty text and "1e99", which
  // overflows a float, are refused. "1,5" is 1.5 where the locale has a decimal comma, and is
  // refused in the classic one. The second test asks for the end and not for success, since
  // skipping blanks at the end of the text may fail the stream. A refused text leaves the old
  // value as it was.
  bool valid = (reader >> number) && (reader >> std::ws).eof() && std::isfinite(number);
  if constexpr (WithinRange<Seconds>) valid = valid && Seconds::Holds(number);
  if (valid) seconds = number;
  return valid;
}

}  // namespace

void OptionMenuLogic::SetStartingVolume() { Service<StartingVolume>(); }

void OptionMenuLogic::OnCreate() {
  // Comes before the early return, because the window toggle needs it even without a resolution
  // list.
  _windowed = ReadPreferenceFlag(kWindowedKey);
  if (!resolutionDropdown) return;
  // Not through RefreshResolutions, which would leave the list unfilled in windowed mode.
  ListResolutions();
  resolutionDropdown->valueChanged.Connect(*this, &OptionMenuLogic::OnValueChanged);
  // A new mode shows in the display's size only a frame or more later.
  Service<Display>().resized.Connect(*this, &OptionMenuLogic::RefreshResolutions);
}

void OptionMenuLogic::OnEnable() {
  ShowSwitches();
  RefreshResolutions();
  // The sound slider runs up to its own maximum and the volume up to 1. With a maximum of 10, a
  // volume of 0.5 shows as 5, and SetSoundVolume turns 5 back into 0.5. The widgets are set
  // without notifying, since some handlers here flip a state, and an echo would undo what is being
  // shown.
  sfxSlider->SetValueWithoutNotify(MusicPlayer::SFXBus().Volume() * sfxSlider->Max());
  musicSlider->SetValueWithoutNotify(MusicPlayer::MusicBus().Volume());
  rystModeToggle->SetIsOnWithoutNotifyHV(Settings().EnableRYST);
  saveLoadToggle->SetIsOnWithoutNotifyHV(Settings().EnableSave);
  windowToggle->SetIsOnWithoutNotifyHV(_windowed);
  colorBlindModeToggle->SetIsOnWithoutNotifyHV(Settings().ColorBlindModeEnabled);
  handCursorToggle->SetIsOnWithoutNotifyHV(Settings().HandCursorEnabled);
  resetGalleryButton->Object().SetActive(Manager().ActiveMiniGame() != nullptr);
}

void OptionMenuLogic::ShowSwitches() {
  const GameManager& manager = Manager();
  soundIcon->SetSprite(Icon(manager.IsSoundOn() ? "sound_on" : "sound_off"));
  musicIcon->SetSprite(Icon(manager.IsMusicOn() ? "music_on" : "music_off"));
  Vec3 scale = handedNessIcon->Object().LocalScale();
  // Mirrors the icon for right-handed players. This replaces the width scale, so the icon cannot
  // have one other than 1.
  scale.x = manager.IsLeftHanded() ? 1 : -1;
  handedNessIcon->Object().SetLocalScale(scale);
  handedNessText->SetTerm(manager.IsLeftHanded() ? "Options/LeftHanded" : "Options/RightHanded");
}

void OptionMenuLogic::ToggleSound() {
  // The press itself was muted.
  if (Manager().ToggleSound()) PlayOneShot("event:/Sound Design/Main & UI/Button");
  ShowSwitches();
}

void OptionMenuLogic::ToggleMusic() {
  Manager().ToggleMusic();
  ShowSwitches();
}

void OptionMenuLogic::ToggleHandedNess() {
  Manager().ToggleHandedNess();
  ShowSwitches();
}

void OptionMenuLogic::SetSoundVolume(float volume) {
  MusicPlayer::SetSFXVolume(volume / sfxSlider->Max());
}

void OptionMenuLogic::SetMusicVolume(float volume) { MusicPlayer::SetMusicVolume(volume); }

void OptionMenuLogic::ToggleHand() {
  Settings().HandCursorEnabled.SetValue(!Settings().HandCursorEnabled);
}

void OptionMenuLogic::SetColorBlindMode(bool newValue) {
  Settings().ColorBlindModeEnabled.SetValue(newValue);
  Service<Preferences>().SetInt(kColorBlindKey, newValue);
}

void OptionMenuLogic::ToggleWindowedMode_UE() {
  // Flipped first, because the lines below all read the new mode. On the way to a window the
  // refresh does nothing.
  _windowed = !_windowed;
  Service<Preferences>().SetInt(kWindowedKey, _windowed);
  Service<Display>().SetFullScreen(!_windowed);
  RefreshResolutions();
}

void OptionMenuLogic::RefreshResolutions() {
  // In a window the list keeps its choice, even though every resize of the display arrives here.
  if (resolutionDropdown && !_windowed) ListResolutions();
}

void OptionMenuLogic::ListResolutions() {
  const Display& display = Service<Display>();
  const std::vector<Resolution> offered = display.Resolutions();
  std::vector<std::string> texts;
  texts.reserve(offered.size());
  for (const Resolution& resolution : offered) texts.push_back(ToString(resolution));
  const auto current = std::ranges::find(offered, display.Current());
  // The options go in before the value, which is an index into them. If the third one offered is
  // current, the value is 2; if the current one is not offered, the first is shown.
  resolutionDropdown->SetOptions(std::move(texts));
  resolutionDropdown->SetValueWithoutNotify(
      current == offered.end() ? 0 : static_cast<int>(current - offered.begin()));
}

void OptionMenuLogic::OnValueChanged(int index) {
  if (index < 0 && resolutionDropdown) resolutionDropdown->SetValueWithoutNotify(0);
  index = std::max(index, 0);
  Display& display = Service<Display>();
  // Asked for again, so the index counts in the present list and not in the one that was shown. An
  // index past its end, or an empty list, changes nothing.
  const std::vector<Resolution> offered = display.Resolutions();
  if (index < std::ssize(offered)) display.SetResolution(offered[index], !_windowed);
}

void OptionMenuLogic::ResetAllGamesProgress() {
  // The handler holds a copy of the panel's handle and not this object, and nothing closes or
  // resets before the answer.
  ShowQuestion(LocalizedTerms::Popup::ResetProgressEverythingWarning(), [panel = panel] {
    panel->Close();
    Manager().ResetAllGamesProgress();
  });
}

void OptionMenuLogic::ResetActiveGameProgress() {
  const auto reset = [panel = panel] {
    panel->Close();
    Manager().ResetActiveGameProgress();
  };
  // The second question is asked from within the first one's action, and only its own action
  // resets anything.
  ShowQuestion(LocalizedTerms::Popup::ResetProgressCurrentGameWarning(), [reset] {
    ShowQuestion(LocalizedTerms::Popup::DeletingSaveDataAreYouSureSure(), reset,
                 /*overwrite=*/true);
  });
}

void OptionMenuLogic::ExitPressed_UE() {
  ShowQuestion(
      LocalizedTerms::Popup::ThisWillCloseTheGame(), [] { Engine::Current().RequestQuit(); },
      /*overwrite=*/true);
}

void OptionMenuLogic::RestartGame() {
  // Has to come before the restart. With EnableRYST on, the game restarts without this save.
  if (!Settings().EnableRYST) Manager().Save(false);
  Manager().RestartGame();
}

void OptionMenuLogic::ShowRateAlert() {
  Service<Desktop>().PromptForRating(LinkSettings::Instance().StorePage);
}

void OptionMenuLogic::ToggleShowExpoOptions() {
  _showExpoOptions = !_showExpoOptions;
  expoOptions->SetActive(_showExpoOptions);
  everydayOptions->SetActive(!_showExpoOptions);
  // While the menu is hidden, only the groups are switched. Otherwise all active parts become
  // opaque at once, those just switched on among them.
  if (!_showExpoOptions || !Object().IsActiveInHierarchy()) return;
  for (Renderer* part : Object().GetAllInChildren<Renderer>()) part->SetAlpha(1);
}

void OptionMenuLogic::ToggleAreYouStillThere(bool newValue) { Settings().EnableRYST = newValue; }

void OptionMenuLogic::ToggleSaveLoad(bool newValue) {
  // Both change together, since the panel has one toggle for the two and OnEnable reads only
  // EnableSave into it.
  Settings().EnableLoad = Settings().EnableSave = newValue;
}

void OptionMenuLogic::DebugSave() { Manager().Save(true); }

void OptionMenuLogic::DebugLoad() { Manager().Load(true); }

void OptionMenuLogic::SetPlayTimeDemo(std::string_view playTime) {
  // The manager hears of the new time only if the text was accepted.
  if (ReadSeconds(playTime, Manager().Times().PlayTimeBeforeDemoEnds)) {
    Manager().OnRemoteSettingsUpdated();
  }
}

void OptionMenuLogic::SetAreYouStillThereAppearTime(std::string_view time) {
  if (ReadSeconds(time, Manager().Times().AreYouStillThere_AppearTime)) {
    Manager().OnRemoteSettingsUpdated();
  }
}

void OptionMenuLogic::SetAreYouStillThereShowTimeBeforeReset(std::string_view time) {
  ReadSeconds(time, Manager().Times().AreYouStillThere_ShowTimeBeforeReset);
}

}  // namespace vlmr
