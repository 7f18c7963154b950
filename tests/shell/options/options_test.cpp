#include <gmock/gmock.h>

#include "engine/platform/desktop.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/slider.h"
#include "shell/audio/music_player.h"
#include "shell/game/localized_terms.h"
#include "shell/options/info_menu_logic.h"
#include "shell/options/option_menu_logic.h"
#include "shell/save/global_game_settings.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

using enum GalleryType;
namespace Terms = LocalizedTerms::Popup;

class Options : public testing::Test {
 protected:
  // With progress saved in two galleries, and the options open in the second.
  void PlayTwoGalleries() {
    for (const GalleryType gallery : {ZeduzeDuraru, TheStyle}) {
      game.EnterAndPlay(gallery, 2);
      game.PauseAndResume();
    }
    game.OpenWall();
    game.OpenOptions();
  }
  bool HasSave(const std::string& folder) {
    return PathExists(game.SavePath(folder + "/SaveData.es3"));
  }
  Text& LabelOf(const std::string& path) { return *game.Object(path + "/Label").Get<Text>(); }

  FakeMuseum game;
};

TEST_F(Options, ResettingOneGalleryTakesTwoAnswersAndSparesTheOthers) {
  PlayTwoGalleries();
  game.TapAndWait("ResetGalleryButton");
  game.AnswerPopup();
  EXPECT_EQ(game.PopupMessage(), Terms::DeletingSaveDataAreYouSureSure());
  game.AnswerPopup("NoButton");
  EXPECT_TRUE(HasSave("TheStyle"));
  EXPECT_EQ(game.Gallery().level, 2);

  game.TapAndWait("ResetGalleryButton");
  game.AnswerPopup();
  game.AnswerPopup();
  EXPECT_FALSE(HasSave("TheStyle"));
  EXPECT_TRUE(HasSave("ZeduzeDuraru"));
  EXPECT_EQ(game.Gallery().level, 0);
  EXPECT_FALSE(game.IsActive("OptionsPanel"));
  EXPECT_TRUE(game.Find<GalleryMenuUI>().IsClosed());
}

TEST_F(Options, ResettingEverythingTakesOneAnswerAndKeepsThePreferences) {
  PlayTwoGalleries();
  game.Tap("ColorBlindToggle");
  game.TapAndWait("ResetAllButton");
  game.AnswerPopup();
  for (const char* folder : {".", "TheStyle", "ZeduzeDuraru"}) EXPECT_FALSE(HasSave(folder));
  EXPECT_EQ(game.Gallery().level, 0);
  EXPECT_TRUE(game.Find<GalleryMenuUI>().IsOpen());
  game.Relaunch();
  EXPECT_TRUE(GlobalGameSettings::Instance().ColorBlindModeEnabled);
}

TEST_F(Options, ARestartSavesAtHomeButNotInAKiosk) {
  for (const bool kiosk : {true, false}) {
    GlobalGameSettings::Instance().EnableRYST = kiosk;
    game.EnterAndPlay(TheStyle, 1);
    game.OpenOptions();
    game.TapAndWait("RestartButton");
    EXPECT_TRUE(game.IsIn(Title));
    EXPECT_EQ(HasSave("TheStyle"), !kiosk);
  }
}

TEST_F(Options, TheLanguageChangesAtOnceAndIsRemembered) {
  game.OpenOptions();
  game.TapAndWait("LanguageButton");
  game.Tap("Français");
  EXPECT_EQ(LabelOf("QuitButton").GetText(), "Quitter le jeu");
  EXPECT_EQ(LabelOf("Français").GetColor(), Color::Hex(0xFF002D));
  EXPECT_EQ(LabelOf("English").GetColor(), kBlack);
  game.Relaunch();
  EXPECT_EQ(LocalizedTerms::PopupBtn::Yes(), "Oui");
}

TEST_F(Options, TheNextScenesPanelShowsTheSoundAsItWasLeft) {
  EXPECT_EQ(MusicPlayer::SFXBus().Volume(), 0.5f);
  game.OpenOptions();
  game.Tap("MusicButton");
  game.Tap("HandedNessButton");
  game.Drag("SoundSlider", game.ScreenPoint("SoundButton"));

  game.Enter(TheStyle);
  game.OpenOptions();
  const auto& logic = game.Find<OptionMenuLogic>();
  EXPECT_EQ(MusicPlayer::SFXBus().Volume(), 1);
  EXPECT_EQ(logic.sfxSlider->Value(), logic.sfxSlider->Max());
  EXPECT_TRUE(MusicPlayer::MusicBus().IsMuted());
  EXPECT_FALSE(MusicPlayer::SFXBus().IsMuted());
  EXPECT_EQ(logic.musicIcon->GetSprite(), Icon("music_off"));
  EXPECT_EQ(LabelOf("HandedNess").GetText(), "Left-handed");
}

TEST_F(Options, TheResolutionListWorksInAWindowAndOnTheFullScreen) {
  const auto choose = [&](const std::string& option) {
    game.TapAndWait("ResolutionList");
    game.TapAndWait("DropDownList/" + option);
  };
  game.OpenOptions();
  game.Tap("WindowToggle");
  choose("Option0");
  EXPECT_EQ(Service<Display>().Size(), Vec2i(1024, 768));
  EXPECT_FALSE(Service<Display>().IsFullScreen());
  EXPECT_EQ(Service<Preferences>().GetInt("vlmr_windowed"), 1);

  game.TapAndWait("WindowToggle");
  EXPECT_EQ(Service<Display>().Size(), Vec2i(1920, 1080));
  EXPECT_EQ(game.Find<DropDown>().Value(), 2);
  choose("Option1");
  EXPECT_EQ(Service<Display>().Size(), Vec2i(1280, 720));
  EXPECT_TRUE(Service<Display>().IsFullScreen());

  // A menu that is made in a window still answers.
  game.TapAndWait("WindowToggle");
  game.Relaunch();
  game.OpenOptions();
  choose("Option0");
  EXPECT_EQ(Service<Display>().Size(), Vec2i(1024, 768));
  EXPECT_FALSE(Service<Display>().IsFullScreen());
}

TEST_F(Options, ATimeIsAPositiveNumberAndOnlyTwoOfThemRearm) {
  auto& logic = game.Find<OptionMenuLogic>();
  const InstallationTimes& times = game.Manager().Times();
  game.Log().Clear();
  logic.SetAreYouStillThereShowTimeBeforeReset(" 12.5 ");
  EXPECT_EQ(times.AreYouStillThere_ShowTimeBeforeReset, 12.5f);
  for (const char* text : {"", "soon", "12 s", "0", "-4", "nan", "1e99"}) {
    logic.SetAreYouStillThereAppearTime(text);
  }
  EXPECT_FALSE(game.Log().Contains("Reset Are You Still There"));
  logic.SetAreYouStillThereAppearTime("12");
  logic.SetPlayTimeDemo("40");
  EXPECT_EQ(game.Log().Count("Reset Are You Still There"), 2);
  EXPECT_EQ(times.PlayTimeBeforeDemoEnds, 40);
}

TEST_F(Options, LinksAreOfferedOnceTheyHaveAnAddress) {
  LinkSettings& links = LinkSettings::Instance();
  links.StorePage = "https://example.org/store";
  links.Website = "https://example.org/";
  links.DeveloperPage = "";
  const Trackable browser;
  std::vector<std::string> opened;
  Service<Desktop>().addressOpened.Connect(browser,
                                           [&](const std::string& url) { opened.push_back(url); });
  game.Enter(FrontDesk);
  game.Manager().ShowCredits();
  for (const char* link : {"WebsiteButton", "StoreButton", "ReviewButton"}) game.TapAndWait(link);
  EXPECT_THAT(opened, testing::ElementsAre(links.Website, links.StorePage, links.StorePage));
  EXPECT_FALSE(game.IsActive("CompanyButton"));
}

TEST_F(Options, EveryControlIsOnScreenAndLargeEnoughInEveryShapeOfWindow) {
  game.OpenOptions();
  for (const Vec2i& size :
       {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280)}) {
    game.Resize(size);
    for (const Control* control : game.Object("OptionsPanel/Card").GetAllInChildren<Control>()) {
      SCOPED_TRACE(control->Object().Path() + " at " + std::to_string(size.x));
      const Rect box = game.ScreenRect(*control);
      EXPECT_TRUE(game.CanTap(*control));
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Max().x <= size.x && box.Max().y <= size.y);
      EXPECT_GE(box.height, size.x == 1024 ? 51 : 63.9f);
    }
  }
}

}  // namespace
}  // namespace vlmr
