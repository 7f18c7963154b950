#include <gmock/gmock.h>

#include "core/widgets/my_scroll.h"
#include "engine/audio/sound_probe.h"
#include "engine/text/text.h"
#include "shell/game/localized_terms.h"
#include "shell/menus/popup.h"
#include "tests/shell/menus/stand_in_gallery.h"
#include "tests/support/pixels.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

class GalleryMenu : public testing::Test {
 protected:
  GalleryMenu() {
    game.RunFor(0.5);
    menu().OnOpenStart.Connect(menu(), [this] { events.push_back("opening"); });
    menu().OnOpenEnd.Connect(menu(), [this] { events.push_back("open"); });
    menu().OnCloseStart.Connect(menu(), [this] { events.push_back("closing"); });
    menu().OnCloseEnd.Connect(menu(), [this] { events.push_back("closed"); });
  }

  void TapAndWait(const Spot& spot) {
    game.Tap(spot);
    game.RunFor(0.6);
  }
  GalleryMenuUI& menu() { return game.Find<GalleryMenuUI>(); }
  StandInGallery& gallery() { return game.Find<StandInGallery>(); }
  std::string PopupMessage() {
    const Popup& popup = game.Find<Popup>();
    return popup.IsOpen() ? popup.Message->GetText() : "";
  }

  GameDriver game{StandInMuseum()};
  std::vector<std::string> events;
};

TEST_F(GalleryMenu, OpensOnceUnlessForcedAndIsSilentWithoutAnimation) {
  game.Tap("ShowMenuButton");
  menu().ShowMenu();
  game.RunFor(0.6);
  EXPECT_THAT(events, ElementsAre("opening", "open"));

  menu().ShowMenu(
      true, false, [&] { events.push_back("start"); }, [&] { events.push_back("end"); });
  EXPECT_EQ(menu().State(), GalleryMenuState::Open);
  EXPECT_THAT(events, ElementsAre("opening", "open", "opening", "start", "open", "end"));
  EXPECT_EQ(TimesPlayed(menu().ShowMenuSFX), 1);

  TapAndWait("HideMenuButton");
  EXPECT_EQ(menu().State(), GalleryMenuState::Closed);
  EXPECT_FALSE(game.IsActive("GalleryWall"));
}

TEST_F(GalleryMenu, ReopenedWhileClosingItStaysOnScreen) {
  menu().ShowMenu(false, false);
  events.clear();
  menu().HideMenu();
  game.RunFor(0.2);
  menu().ShowMenu();
  game.RunFor(1);
  EXPECT_THAT(events, ElementsAre("closing", "opening", "open"));
  EXPECT_TRUE(game.CanTap("LevelIcon0"));
}

TEST_F(GalleryMenu, AListenerMayTurnItRound) {
  menu().OnCloseEnd.Connect(menu(), [this] { menu().ShowMenu(); });
  menu().ShowMenu(false, false);
  menu().HideMenu();
  game.RunFor(1.5);
  EXPECT_EQ(menu().State(), GalleryMenuState::Open);
  EXPECT_TRUE(game.CanTap("LevelIcon0"));
}

TEST_F(GalleryMenu, TheSceneIsNotDrawnWhileTheWallHidesIt) {
  struct Witness final : SpriteRenderer {
    void Draw(DrawList&) override { ++draws; }
    int draws = 0;
  };
  auto& witness = CreateObject("Witness").Add<Witness>();
  const auto isDrawn = [&] {
    witness.draws = 0;
    game.Screenshot();
    return witness.draws > 0;
  };
  game.Tap("ShowMenuButton");
  EXPECT_TRUE(isDrawn());
  game.RunFor(0.6);
  EXPECT_FALSE(isDrawn());
  EXPECT_THAT(game.Screenshot().At(2, 2), Shows(palette::kFloor));
  game.Tap("HideMenuButton");
  EXPECT_TRUE(isDrawn());
}

TEST_F(GalleryMenu, AnIconOpensItsLevelOnlyWhenUnlockedAndNotDragged) {
  gallery().Reach(game, 1);
  for (const PointerDevice device : {PointerDevice::Mouse, PointerDevice::Touch}) {
    game.Use(device);
    gallery().GoToLevel(0);
    TapAndWait("ShowMenuButton");
    menu().GetScrollView().SetVerticalNormalizedPosition(0);
    TapAndWait("LevelIcon2");
    EXPECT_EQ(PopupMessage(), LocalizedTerms::Popup::PaintingNotAvailableYet());
    TapAndWait("YesButton");

    const Vec2 before = game.ScreenPoint("LevelIcon1");
    game.Drag("LevelIcon1", before - Vec2(100, 0));
    game.RunFor(2);
    EXPECT_LT(game.ScreenPoint("LevelIcon1").x, before.x - 90);
    EXPECT_EQ(gallery().progress.currentLevelIndex, 0);

    TapAndWait("LevelIcon1");
    EXPECT_EQ(gallery().progress.currentLevelIndex, 1);
    EXPECT_TRUE(menu().IsClosed());
  }
}

TEST_F(GalleryMenu, TheCityAsksForItsLevelAndTheRedTreeHasNone) {
  std::vector<int> requests;
  gallery().Reach(game, 1);
  gallery().wall->onLoadLevelRequested.Connect(menu(), [&](int i) { requests.push_back(i); });
  gallery().wall->GetPaintingLocalData(0)->SetGameType(GalleryType::DarIrovUved);
  gallery().wall->GetPaintingLocalData(1)->SetGameType(GalleryType::RedTree);
  TapAndWait("ShowMenuButton");
  TapAndWait("LevelIcon1");
  EXPECT_TRUE(menu().IsOpen());
  TapAndWait("LevelIcon0");
  EXPECT_TRUE(menu().IsClosed());
  EXPECT_THAT(requests, ElementsAre(0));
  EXPECT_EQ(gallery().progress.currentLevelIndex, 1);
}

TEST_F(GalleryMenu, LeavingAsksFirstAndSaves) {
  gallery().Reach(game, 2);
  TapAndWait("ShowMenuButton");
  TapAndWait("ToCompositionRedBlueYellow");
  EXPECT_EQ(PopupMessage(), LocalizedTerms::Popup::ActiveGalleryWarning());
  TapAndWait("YesButton");
  TapAndWait("ToDarIrovUved");
  EXPECT_THAT(PopupMessage(), testing::HasSubstr(LocalizedTerms::GalleryNames::DarIrovUved()));
  TapAndWait("NoButton");
  TapAndWait("ToFrontDesk");
  TapAndWait("YesButton");
  EXPECT_EQ(TheWorld().SceneName(), "FrontDesk");

  game.LoadScene("CompositionRedBlueYellow");
  EXPECT_EQ(gallery().progress.unlockedLevelIndex, 2);
}

TEST_F(GalleryMenu, AllIsWithinReachAtEverySizeEvenAfterAResizeOnTheWay) {
  menu().AddRoomFiller("Filler", kPaintingIconSize / 2).SetSiblingIndex(0);
  for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(2560, 1080), Vec2i(720, 1280)}) {
    game.Tap("ShowMenuButton");
    game.Resize(size);
    game.RunFor(0.6);
    for (const int level : {0, 11}) {
      gallery().wall->SmoothScrollToLevel(level, true);
      game.RunFor(0.5);
      EXPECT_NEAR(game.ScreenPoint("LevelIcon" + std::to_string(level)).x, size.x / 2, 1);
    }
    std::vector<Rect> taken;
    for (const char* name :
         {"HideMenuButton", "ToFrontDesk", "ToCompositionRedBlueYellow", "ToZeduzeDuraru",
          "ToDarIrovUved", "WallCreditsButton", "OptionsButton"}) {
      EXPECT_TRUE(game.CanTap(name)) << name;
      const Rect area = game.ScreenRect(name);
      EXPECT_TRUE(area.x >= 0 && area.Max().x <= size.x) << name;
      for (const Rect& other : taken) EXPECT_FALSE(area.Overlaps(other)) << name;
      taken.push_back(area);
    }
    TapAndWait("HideMenuButton");
  }
}

}  // namespace
}  // namespace vlmr
