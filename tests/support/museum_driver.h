// The whole game, with the steps that a visitor takes to get about. It needs the `game` library.
//
//   MuseumDriver game;
//   game.Enter(GalleryType::TheStyle);  // Or game.WalkTo(...), by pointer all the way.
//   game.DismissTutorial();
//   game.OpenWall();
//
// Every step waits for its animations, and fails the test when it does not get there.
#pragma once

#include "app/scenes.h"
#include "engine/platform/display.h"
#include "engine/text/text.h"
#include "shell/front_desk/game_picker_service.h"
#include "shell/game/game_manager.h"
#include "shell/menus/popup.h"
#include "shell/menus/ui_root.h"
#include "tests/support/game_driver.h"

namespace vlmr {

class MuseumDriver : public GameDriver {
 public:
  // Without scenes of its own it has the museum's. It has run the title's first frame.
  explicit MuseumDriver(DriverOptions options = {}) : GameDriver(WithScenes(std::move(options))) {
    RunFrames();
  }

  static GameManager& Manager() { return *GameManager::Instance(); }
  static bool IsIn(GalleryType place) { return TheWorld().SceneName() == NamesOf(place).scene; }

  // Straight there, without saving. After a relaunch the game resumes its last gallery instead.
  void Enter(GalleryType place) {
    RunFrames();
    Manager().LoadMiniGame(place);
    RunFrames(2);
  }

  // Ends at the desk, or in the gallery that the save names.
  void PassTitle() {
    KeepTapping([] { return !IsIn(GalleryType::Title); }, [&] { Tap(Middle()); });
    RunFor(kTransitionSeconds);
  }
  // Listens to the receptionist until there is something to choose.
  void HearReceptionist() {
    KeepTapping([&] { return Offers("Desk/Option0"); }, [&] { Tap(Vec2(8, 8)); });
    RunFor(kTransitionSeconds);
  }
  void AnswerReceptionist(int option) {
    HearReceptionist();
    TapAndWait("Desk/Option" + std::to_string(option));
  }
  // Gives the first answer to every question, and lets the picker come to rest.
  void ReachPicker() {
    HearReceptionist();
    while (!Find<GamePickerService>().IsGameSelectionVisible()) {
      AnswerReceptionist(0);
      HearReceptionist();
    }
  }
  void PickGallery(GalleryType gallery) {
    const std::string painting = "Picker/" + std::string(NamesOf(gallery).scene) + "/Enter";
    const auto turn = [&] {
      Drag(ScreenPoint("Picker"), ScreenPoint("Picker") - Vec2(Middle().x / 2, 0));
    };
    KeepTapping([&] { return IsIn(gallery); }, [&] { Offers(painting) ? Tap(painting) : turn(); });
    RunFor(kTransitionSeconds);
  }
  // From the title, for a visitor without a gallery to resume.
  void WalkTo(GalleryType gallery) {
    PassTitle();
    ReachPicker();
    PickGallery(gallery);
  }

  bool IsTutorialOpen() const { return IsActive("Tutorials/Panel"); }
  // Does nothing when none is open.
  void DismissTutorial() {
    KeepTapping([&] { return !IsTutorialOpen(); }, [&] { TapIfOffered("Tutorials/Bubble"); });
  }

  bool IsPopupOpen() const { return Find<Popup>().IsOpen(); }
  // Empty while the popup is closed.
  std::string PopupMessage() const { return IsPopupOpen() ? Find<Popup>().Message->GetText() : ""; }
  // "YesButton", "NoButton" or "SubmitButton".
  void AnswerPopup(const std::string& button = "YesButton") { TapAndWait("Popup/" + button); }

  void OpenWall() {
    TapWhenOffered("ShowMenuButton");
    RunUntil([&] { return Find<GalleryMenuUI>().State() == GalleryMenuState::Open; }, kPatience);
  }
  void CloseWall() {
    TapWhenOffered("HideMenuButton");
    RunUntil([&] { return Find<GalleryMenuUI>().State() == GalleryMenuState::Closed; }, kPatience);
  }
  void OpenOptions() { TapAndWait("OptionsButton"); }
  void CloseOptions() { TapAndWait("OptionsPanel/CloseButton"); }

  // Whether a tap would reach it now.
  bool Offers(const std::string& path) const { return IsActive(path) && CanTap(path); }
  void TapWhenOffered(const std::string& path, double deadline = kPatience) {
    RunUntil([&] { return Offers(path); }, deadline);
    Tap(path);
  }
  // For whatever opens or closes a panel.
  void TapAndWait(const std::string& path) {
    TapWhenOffered(path);
    RunFor(kTransitionSeconds);
  }

 private:
  static constexpr double kTransitionSeconds = 0.5;
  static constexpr double kPatience = 5;

  static DriverOptions WithScenes(DriverOptions options) {
    if (options.scenes.empty()) options.scenes = MuseumScenes();
    return options;
  }

  static Vec2 Middle() { return Vec2(Service<Display>().Size()) / 2.0f; }
  void TapIfOffered(const std::string& path) {
    if (Offers(path)) Tap(path);
  }

  // Throws when it leads nowhere, since no later step would make sense.
  void KeepTapping(const std::function<bool()>& done, const std::function<void()>& tap) {
    constexpr int kMostTaps = 100;
    for (int taps = 0; !done(); ++taps) {
      if (taps == kMostTaps) throw std::runtime_error("Stuck in " + TheWorld().SceneName());
      tap();
      const double next = Time().UnscaledNow() + 0.3;
      RunUntil([&] { return done() || Time().UnscaledNow() >= next; }, kPatience);
    }
  }
};

}  // namespace vlmr
