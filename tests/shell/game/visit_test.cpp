// Whole visits, by the pointer alone.
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "shell/game/localized_terms.h"
#include "shell/save/global_game_settings.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

using enum GalleryType;

TEST(Visit, EachAnswerAtTheDeskLeadsToTheGalleryThatItSuggests) {
  int answer = 0;
  for (const GalleryType suggested : {TheStyle, ZeduzeDuraru, RedTree}) {
    FakeMuseum game;
    game.PassTitle();
    ASSERT_TRUE(game.IsIn(FrontDesk));
    game.AnswerReceptionist(answer++);
    game.HearReceptionist();
    game.Tap(game.ScreenPoint("Picker"));
    game.RunFrames(2);
    EXPECT_EQ(TheWorld().SceneName(), NamesOf(suggested).scene);
    EXPECT_THAT(game.Log().Warnings(), testing::IsEmpty());
  }
}

TEST(Visit, QuittingAndComingBackResumesTheGallery) {
  for (const PointerDevice device : {PointerDevice::Touch, PointerDevice::Mouse}) {
    FakeMuseum game({.size = device == PointerDevice::Touch ? Vec2i(720, 1280) : Vec2i(1280, 720)});
    game.Use(device);
    game.WalkTo(DarIrovUved);
    game.Tap("PlayButton");
    game.Tap("PlayButton");

    game.OpenOptions();
    game.TapAndWait("QuitButton");
    EXPECT_EQ(game.PopupMessage(), LocalizedTerms::Popup::ThisWillCloseTheGame());
    game.AnswerPopup("NoButton");
    EXPECT_FALSE(Engine::Current().IsQuitRequested());
    game.TapAndWait("QuitButton");
    game.AnswerPopup();
    ASSERT_TRUE(Engine::Current().IsQuitRequested());

    game.Relaunch();
    game.RunFor(1);
    EXPECT_TRUE(game.IsIn(Title));
    game.PassTitle();
    ASSERT_TRUE(game.IsIn(DarIrovUved));
    EXPECT_EQ(game.Gallery().level, 2);
  }
}

TEST(Visit, ARestartOnTheFirstTitleLeavesTheGalleryToBeResumedAfterIt) {
  FakeMuseum game;
  game.EnterAndPlay(RedTree, 1);
  game.Relaunch();
  game.RunFor(0.5);
  game.OpenOptions();
  game.TapAndWait("RestartButton");
  ASSERT_TRUE(game.IsIn(Title));
  game.PassTitle();
  EXPECT_TRUE(game.IsIn(RedTree));
}

bool IsWelcomedBack(FakeMuseum& game) {
  game.Enter(FrontDesk);
  return game.Object("Desk/Line").Get<Text>()->GetText().starts_with("Welcome back");
}

void TellTheReceptionist(FakeMuseum& game) {
  game.Enter(FrontDesk);
  game.ReachPicker();
}

TEST(Visit, AKiosksDeskKnowsItsPresentVisitorAndNoEarlierOne) {
  for (const bool saving : {false, true}) {
    FakeMuseum game;
    GlobalGameSettings& settings = GlobalGameSettings::Instance();
    settings.EnableRYST = true;
    settings.EnableSave = settings.EnableLoad = saving;
    TellTheReceptionist(game);
    EXPECT_TRUE(IsWelcomedBack(game));
    game.Manager().RestartGame();
    EXPECT_FALSE(IsWelcomedBack(game));
  }
}

TEST(Visit, AnswersErasedAtTheDeskStayErased) {
  FakeMuseum game;
  TellTheReceptionist(game);
  game.Manager().ResetAllGamesProgress();
  EXPECT_FALSE(IsWelcomedBack(game));
}

TEST(Visit, TheDeskShowsOnlyOneCursorAndLeavesTypedLettersAlone) {
  FakeMuseum game;
  GlobalGameSettings::Instance().EnableLoad = false;
  GlobalGameSettings::Instance().HandCursorEnabled.SetValue(true);
  game.Enter(FrontDesk);
  EXPECT_FALSE(TheInput().IsCursorVisible());

  game.Manager().ShowPlaytimesUpSubscribePopup();
  game.RunFrames(2);
  game.TapKey(Key::T);
  EXPECT_FALSE(game.Find<GamePickerService>().IsGameSelectionVisible());
}

}  // namespace
}  // namespace vlmr
