/*
 * Builds the closed options panel together with the language and info panels, and wires the
 * controls to one logic component on the options panel's body. The row builders fill a column from
 * the top, give the logic handles to the controls it has to refresh, and connect the controls'
 * signals to its methods. So a choice travels to the logic by signal, and the state comes back
 * through the handles. The logic has to exist before the rows do, since the builders write into
 * it.
 */
#include "shell/options/option_panels.h"

#include "engine/audio/sound.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "shell/game/game_manager.h"
#include "shell/options/info_panel.h"
#include "shell/options/language_menu.h"
#include "shell/options/option_menu_logic.h"
#include "shell/options/option_rows.h"

namespace vlmr {
namespace {

using Logic = OptionMenuLogic;

// Width kept free at the right of a row for a slider with its switch, or for the resolution list.
constexpr float kWideControl = 350;

// Five quick taps on its object: something that no visitor does by chance.
class HiddenGesture final : public Component, public HitTarget, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override {
    constexpr int kTaps = 5;
    constexpr double kLongestGap = 0.6;
    // Unscaled, so the gesture works the same when game time is slowed or stopped.
    const double now = Time().UnscaledNow();
    // The exchange stores this tap's time and yields the one before, so the gap is measured
    // between neighbours. Taps at 10.0, 10.5, 11.0, 11.5 and 12.0 count from 1 to 5; after a tap
    // at 11.0, one at 11.7 is too late and counts as 1 again.
    _taps = now - std::exchange(_lastTap, now) <= kLongestGap ? _taps + 1 : 1;
    if (_taps == kTaps) performed.Emit();
    // Five becomes 0, so a sixth quick tap is the first of a new run; smaller counts stay as they
    // are.
    _taps %= kTaps;
  }

  Signal<> performed;

 private:
  int _taps = 0;
  double _lastTap = 0;
};

// Answers the picture, which the logic keeps up to date.
Image& AddSwitch(SceneObject& row, std::string name, std::string_view icon, Logic& logic,
                 void (Logic::*toggle)()) {
  Button& button = AddIconButton(row, std::move(name), icon, AtRight(kPanelRowSize.y));
  button.clicked.Connect(logic, toggle);
  // The picture is found by name and dereferenced at once, so the button has to keep a child
  // called "Icon".
  return *button.Object().Find("Icon")->Get<Image>();
}

void AddVolumeRows(SceneObject& column, Logic& logic) {
  // The switch takes 64 at the right end and a gap of 16 follows, so the track starts 80 in and is
  // 350 - 64 - 16 = 270 wide.
  const Placement track = AtRight(kWideControl - kPanelRowSize.y - 16, kPanelRowSize.y + 16);
  SceneObject& music = AddLabelledRow(column, "Music", "Options/Music", kWideControl);
  logic.musicIcon = AddSwitch(music, "MusicButton", "music_on", logic, &Logic::ToggleMusic);
  logic.musicSlider = AddSlider(music, "MusicSlider", track);
  logic.musicSlider->valueChanged.Connect(logic, &Logic::SetMusicVolume);

  SceneObject& sound = AddLabelledRow(column, "Sound", "Options/Effects", kWideControl);
  logic.soundIcon = AddSwitch(sound, "SoundButton", "sound_on", logic, &Logic::ToggleSound);
  // This slider has a range of its own, 0 to 10, while SetMusicVolume expects 0 to 1; the two
  // values are not interchangeable.
  logic.sfxSlider = AddSlider(sound, "SoundSlider", track, 0, 10, palette::kRed);
  logic.sfxSlider->valueChanged.Connect(logic, &Logic::SetSoundVolume);
  // Something to set the level by.
  logic.sfxSlider->valueChanged.Connect(
      logic, [] { PlayOneShot("event:/Sound Design/Main & UI/Dialogue"); });
}

void AddComfortRows(SceneObject& column, Logic& logic) {
  SceneObject& hand = AddLabelledRow(column, "HandedNess", "Options/RightHanded", kPanelRowSize.y);
  // Looked up before the switch is added, while the label is all that the row holds, so the search
  // cannot find another text.
  logic.handedNessText = hand.GetInChildren<LocalizedText>();
  logic.handedNessIcon =
      AddSwitch(hand, "HandedNessButton", "left_hand", logic, &Logic::ToggleHandedNess);
  logic.handCursorToggle = AddToggleRow(column, "HandCursor", "Options/HandCursor");
  // ToggleHand is not told the new state of the switch, unlike SetColorBlindMode below.
  logic.handCursorToggle->onValueChanged.Connect(logic, &Logic::ToggleHand);
  logic.colorBlindModeToggle = AddToggleRow(column, "ColorBlind", "Options/ColorBlind");
  logic.colorBlindModeToggle->onValueChanged.Connect(logic, &Logic::SetColorBlindMode);
}

void AddScreenRows(SceneObject& column, Logic& logic) {
  logic.windowToggle = AddToggleRow(column, "Window", "Options/Windowed");
  logic.windowToggle->onValueChanged.Connect(logic, &Logic::ToggleWindowedMode_UE);
  SceneObject& row = AddLabelledRow(column, "Resolution", "Options/Resolution", kWideControl);
  logic.resolutionDropdown = AddDropDown(row, "ResolutionList", AtRight(kWideControl), kLabelStyle);
}

void AddTimeRows(SceneObject& column, Logic& logic) {
  // Makes one row from a pointer to the time's member and a pointer to its setter. The getter asks
  // the game manager anew at each call, so the row holds no copy that could grow stale. The braces
  // around the value reject a member type that would narrow to float.
  const auto add = [&](std::string name, auto InstallationTimes::*time,
                       void (Logic::*set)(std::string_view), float step) {
    // The name is copied rather than moved, because the term is built from it in the same call and
    // arguments have no fixed order of evaluation.
    AddSecondsRow(column, name, "Options/" + name,
                  {[time] { return float{GameManager::Instance()->Times().*time}; },
                   std::bind_front(set, &logic), step});
  };
  add("PlayTime", &InstallationTimes::PlayTimeBeforeDemoEnds, &Logic::SetPlayTimeDemo, 60);
  add("IdleTime", &InstallationTimes::AreYouStillThere_AppearTime,
      &Logic::SetAreYouStillThereAppearTime, 10);
  add("AnswerTime", &InstallationTimes::AreYouStillThere_ShowTimeBeforeReset,
      &Logic::SetAreYouStillThereShowTimeBeforeReset, 5);
}

void AddInstallationRows(SceneObject& column, Logic& logic) {
  logic.rystModeToggle = AddToggleRow(column, "Installation", "Options/Installation");
  logic.rystModeToggle->onValueChanged.Connect(logic, &Logic::ToggleAreYouStillThere);
  AddTimeRows(column, logic);
  logic.saveLoadToggle = AddToggleRow(column, "SaveLoad", "Options/SaveLoad");
  logic.saveLoadToggle->onValueChanged.Connect(logic, &Logic::ToggleSaveLoad);

  SceneObject& row = AddRect(column, "Debug", Centered(kPanelRowSize)).Object();
  // Half of 520 less 5 is 255, which leaves a gap of 10 between the buttons, the same as between
  // rows.
  constexpr float kHalf = kPanelRowSize.x / 2 - 5;
  AddTextButton(row, "SaveNowButton", "Options/SaveNow", Docked(Edge::Left, kHalf))
      .clicked.Connect(logic, &Logic::DebugSave);
  AddTextButton(row, "LoadNowButton", "Options/LoadNow", Docked(Edge::Right, kHalf))
      .clicked.Connect(logic, &Logic::DebugLoad);
  // Shares its handler with the hidden taps on the heading, so either one undoes the other.
  AddRowButton(column, "HideInstallationButton", "back", "Options/HideInstallation")
      .clicked.Connect(logic, &Logic::ToggleShowExpoOptions);
}

void AddVisitRows(SceneObject& column, Logic& logic, OpenCloseAnimation& language,
                  OpenCloseAnimation& info) {
  // These two open their panels directly; the logic takes no part in it.
  AddRowButton(column, "LanguageButton", "language", "Options/Language", palette::kYellow)
      .clicked.Connect(language, &OpenCloseAnimation::Open);
  AddRowButton(column, "InfoButton", "info", "Options/Info", palette::kBlue)
      .clicked.Connect(info, &OpenCloseAnimation::Open);
  AddRowButton(column, "RestartButton", "door", "Options/Restart")
      .clicked.Connect(logic, &Logic::RestartGame);
  AddRowButton(column, "QuitButton", "power", "Options/Quit")
      .clicked.Connect(logic, &Logic::ExitPressed_UE);
}

// What cannot be undone stands apart, at the foot of the column.
void AddResetRows(SceneObject& column, Logic& logic) {
  // Three rows of 64 and two gaps make 212. With the four buttons above, that fills a column of
  // seven rows exactly: 4 * 74 + 212 = 508. The two buttons stand at the bottom, so one row stays
  // free above them.
  constexpr float kThreeRows = 3 * kPanelRowSize.y + 2 * kPanelRowSpacing;
  SceneObject& foot = AddRect(column, "Resets", Centered({kPanelRowSize.x, kThreeRows})).Object();
  foot.Add<Column>(LineStyle{.spacing = kPanelRowSpacing, .align = anchor::kBottom});
  Button& resetGallery =
      AddRowButton(foot, "ResetGalleryButton", "reset", "Options/ResetGallery", palette::kRed);
  resetGallery.clicked.Connect(logic, &Logic::ResetActiveGameProgress);
  logic.resetGalleryButton = resetGallery;
  AddRowButton(foot, "ResetAllButton", "bin", "Options/ResetAll", palette::kRed)
      .clicked.Connect(logic, &Logic::ResetAllGamesProgress);
}

// Serves as the builder of the language menu's template, so it receives an object that exists
// already and has to place it, dress it and make it a button.
Button& BuildLanguageOption(SceneObject& object) {
  Image& face =
      AddImage(RectOf(object).Place(Centered(kPanelRowSize)).Object(), "Face", Stretched(), kWhite);
  AddOutline(face.Object());
  AddText(face.Object(), "Label", "", {.size = 28, .bold = true});
  return object.Add<Button>(&face);
}

OpenCloseAnimation& AddLanguagePanel(SceneObject& parent) {
  // The card cannot grow later, so its rows are counted beforehand: 8 languages make a column of 8
  // * 74 - 10 = 582.
  const auto count = static_cast<int>(Service<Localization>().Languages().size());
  const Panel panel = AddPanel(parent, "LanguagePanel", "Language/Heading", palette::kYellow,
                               {.columns = 1, .rows = count});
  auto& menu = panel.body.Add<LanguageMenu>();
  menu.languageContainer = AddPanelColumn(panel, "Languages");
  menu.languageOptionTemplate = {"LanguageOption", BuildLanguageOption};
  return panel.animation;
}

}  // namespace

OptionPanels AddOptionPanels(SceneObject& parent) {
  Logic::SetStartingVolume();
  const Panel panel = AddPanel(parent, "OptionsPanel", "Options/Heading", palette::kRed, {});
  auto& logic = panel.body.Add<Logic>();
  logic.panel = panel.animation;
  panel.heading.Add<HiddenGesture>().performed.Connect(logic, &Logic::ToggleShowExpoOptions);

  // Each column has to fit the default seven rows. Here they are 2 for volume, 3 for comfort and 2
  // for the screen; the installation column also comes to seven, so one more row in either would
  // overflow the card.
  logic.everydayOptions = AddPanelColumn(panel, "EverydayOptions");
  AddVolumeRows(*logic.everydayOptions, logic);
  AddComfortRows(*logic.everydayOptions, logic);
  AddScreenRows(*logic.everydayOptions, logic);
  // A third column in a card sized for two: it stands in for the everyday one. It is added before
  // the visit column so that it appears in the same place, and starts hidden.
  logic.expoOptions = AddPanelColumn(panel, "ExpoOptions");
  logic.expoOptions->SetActive(false);
  AddInstallationRows(*logic.expoOptions, logic);

  OpenCloseAnimation& info = AddInfoPanel(parent, logic);
  SceneObject& visit = AddPanelColumn(panel, "VisitOptions");
  AddVisitRows(visit, logic, AddLanguagePanel(parent), info);
  AddResetRows(visit, logic);
  return {panel.animation, info};
}

}  // namespace vlmr
