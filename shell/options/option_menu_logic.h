// What the controls of the options panel do. It keeps next to nothing itself: whenever it is
// enabled it shows the switches as the game manager, the settings and the mixer have them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vlmr {

class Control;
class DropDown;
class HVToggle;
class Image;
class LocalizedText;
class OpenCloseAnimation;
class Slider;

class OptionMenuLogic final : public Component {
 public:
  // Turns the effects down to half, the first time in a run that it is called.
  static void SetStartingVolume();

  void ToggleSound();
  void ToggleMusic();
  void SetSoundVolume(float volume);  // In the range of its slider.
  void SetMusicVolume(float volume);  // 0 to 1.
  void ToggleHandedNess();
  void ToggleHand();
  void SetColorBlindMode(bool newValue);
  void ToggleWindowedMode_UE();
  // A resolution was chosen.
  void OnValueChanged(int index);

  // These three ask first.
  void ResetAllGamesProgress();
  void ResetActiveGameProgress();
  void ExitPressed_UE();
  // A kiosk forgets its visitor; at home the progress is saved first.
  void RestartGame();
  void ShowRateAlert();

  // For whoever sets up a kiosk.
  void ToggleShowExpoOptions();
  void ToggleAreYouStillThere(bool newValue);
  void ToggleSaveLoad(bool newValue);
  void DebugSave();
  void DebugLoad();
  // Seconds, as the system writes numbers. Anything but a positive number changes nothing.
  void SetPlayTimeDemo(std::string_view playTime);
  void SetAreYouStillThereAppearTime(std::string_view time);
  void SetAreYouStillThereShowTimeBeforeReset(std::string_view time);

  void OnCreate() override;
  void OnEnable() override;

  Handle<OpenCloseAnimation> panel;
  Handle<Image> soundIcon, musicIcon, handedNessIcon;
  Handle<LocalizedText> handedNessText;
  Handle<Slider> sfxSlider, musicSlider;
  Handle<HVToggle> colorBlindModeToggle, handCursorToggle, windowToggle;
  Handle<HVToggle> rystModeToggle, saveLoadToggle;
  Handle<DropDown> resolutionDropdown;  // Optional.
  Handle<Control> resetGalleryButton;   // Hidden outside a gallery.
  // The installation options take the place of the everyday ones.
  Handle<SceneObject> expoOptions, everydayOptions;

 private:
  void ShowSwitches();
  void RefreshResolutions();
  void ListResolutions();

  bool _showExpoOptions = false;
  bool _windowed = false;
};

}  // namespace vlmr
