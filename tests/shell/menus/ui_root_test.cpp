#include <gmock/gmock.h>

#include "engine/animation/sequence_player.h"
#include "engine/audio/sound_probe.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/render/graphics.h"
#include "shell/look/widgets.h"
#include "shell/menus/gallery_labels.h"
#include "shell/menus/hand_cursor.h"
#include "shell/menus/tap_prompts.h"
#include "shell/save/global_game_settings.h"
#include "tests/shell/menus/stand_in_gallery.h"
#include "tests/support/pixels.h"

namespace vlmr {
namespace {

TEST(UiRoot, ANewSceneEasesInWithoutBlockingThePointer) {
  GameDriver game(StandInMuseum());
  game.LoadScene("CompositionRedBlueYellow");
  EXPECT_THAT(game.Screenshot().At(640, 360), testing::Not(Shows(palette::kRed, 60)));
  EXPECT_TRUE(game.CanTap("ShowMenuButton"));
  EXPECT_EQ(game.ObjectAt({640, 360}), nullptr);
  game.RunFor(0.5);
  EXPECT_THAT(game.Screenshot().At(640, 360), Shows(palette::kRed));
}

TEST(UiRoot, TheLastPictureOfASceneDissolvesIntoTheNextAndIsFreed) {
  GameDriver game(StandInMuseum());
  game.RunFor(0.5);
  game.Object("Level").SetLocalPosition({0, 3, 0});
  Graphics& graphics = Service<Graphics>();
  graphics.SetRasterising(true);
  game.RunFrames();
  const int textures = graphics.LiveTextures();
  game.LoadScene("CompositionRedBlueYellow");
  graphics.SetRasterising(false);
  const Vec2i moved = Camera::Main()->WorldToScreen({0, 3, 0});
  EXPECT_THAT(game.Screenshot().At(moved.x, moved.y), Shows(palette::kRed, 60));
  game.RunFor(0.5);
  EXPECT_THAT(game.Screenshot().At(moved.x, moved.y), testing::Not(Shows(palette::kRed, 60)));
  EXPECT_EQ(graphics.LiveTextures(), textures);
}

TEST(UiRoot, TheInvitationToTapSoundsOnce) {
  GameDriver game(StandInMuseum());
  game.RunFrames();
  GameManager::Instance()->ShowTapToContinueTutorial({0, 0, 0});
  game.RunFor(1);
  EXPECT_EQ(TimesPlayed("event:/Sound Design/Main & UI/TapToContinue"), 1);
}

TEST(UiRoot, TheCreditsOpenFromTheWallAndToggle) {
  GameDriver game(StandInMuseum());
  game.Find<UIWrapper>().ShowMenu();
  game.RunFor(0.6);
  game.Tap("WallCreditsButton");
  const SceneObject& credits = *game.Find<UIWrapper>().CreditsMenu;
  EXPECT_TRUE(credits.IsActiveInHierarchy());
  GameManager::Instance()->ShowCredits();
  game.RunFor(0.5);
  EXPECT_FALSE(credits.IsActiveInHierarchy());
}

TEST(HandCursor, StandsInForTheSystemCursorAndRestsWhenAskedTo) {
  GameDriver game(StandInMuseum());
  game.MoveTo({300, 200});
  EXPECT_FALSE(game.IsActive("HandCursor"));

  GlobalGameSettings::Instance().HandCursorEnabled.SetValue(true);
  game.Find<HandCursor>().timeBeforeCursorHide = 3;
  game.Press({400, 250});
  const SceneObject& hand = game.Object("HandCursor");
  EXPECT_FALSE(TheInput().IsCursorVisible());
  EXPECT_LT(Distance(Vec2(hand.Position()), Vec2(400, 250)), 1);
  EXPECT_FLOAT_EQ(hand.LocalScale().x, 0.8f);
  game.Release();
  game.RunFor(2.5);
  EXPECT_TRUE(hand.IsActiveSelf());
  EXPECT_FLOAT_EQ(hand.LocalScale().x, 1);
  game.RunFor(1);
  EXPECT_FALSE(hand.IsActiveSelf());
  game.MoveTo({410, 250});
  EXPECT_TRUE(hand.IsActiveSelf());

  GlobalGameSettings::Instance().HandCursorEnabled.SetValue(false);
  EXPECT_FALSE(hand.IsActiveSelf());
  EXPECT_TRUE(TheInput().IsCursorVisible());
}

TEST(TappingHand, IsSeenOnlyWhileItPlays) {
  GameDriver game;
  CreateMainCamera();
  SequencePlayer& hint = AddTappingHand(CreateObject("Hint"));
  const auto isSeen = [&] { return CountPixels(game.Screenshot(), palette::kInk, 30) > 0; };
  EXPECT_FALSE(isSeen());
  hint.Play();
  game.RunFor(hint.Duration() * 1.5);
  EXPECT_TRUE(isSeen());
  hint.Stop();
  EXPECT_FALSE(isSeen());
}

TEST(GalleryLabels, NameTheActiveGalleryAndReportClicks) {
  GameDriver game(StandInMuseum());
  SceneObject& canvas = game.Object("PopupCanvas");
  Text& text = AddTermText(canvas, "Label", "Popup/LoadingNewGalleryWarning", {});
  text.Object().Add<SetActiveGameStringOnLocalize>();
  EXPECT_THAT(text.GetText(), testing::HasSubstr(Translate("GalleryNames/TheStyle")));

  int clicks = 0;
  auto& icon = AddImage(canvas, "Icon", Centered({80, 80}), kWhite).Object().Add<LoadGameIcon>();
  icon.clicked.Connect(icon, [&] { ++clicks; });
  game.Tap(icon);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vlmr
