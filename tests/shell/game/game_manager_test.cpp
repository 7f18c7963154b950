#include <gmock/gmock.h>

#include <filesystem>

#include "core/input/pointer_input_module_v2.h"
#include "engine/storage/files.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

using enum GalleryType;

TEST(GameManager, EveryDoorHasANameAndAPictureAndOtherPlacesSaySo) {
  FakeMuseum game;
  for (const GalleryType place :
       {FrontDesk, TheStyle, ZeduzeDuraru, Suprematism, RedTree, DarIrovUved}) {
    // The pattern refuses an empty name and one with a slash, so a bare term such as
    // "GalleryNames/RedTree" shown in place of its text would fail.
    EXPECT_THAT(GameManager::GetLocalizedGalleryName(place), testing::MatchesRegex("[^/]+"));
    EXPECT_TRUE(GameManager::GetGameIconForGalleryType(place));
  }
  EXPECT_EQ(GameManager::GetLocalizableTermForGallery(FrontDesk), "");
  EXPECT_EQ(GameManager::GetLocalizableTermForGallery(RedTree), "GalleryNames/RedTree");

  EXPECT_FALSE(GameManager::GetGameIconForGalleryType(Title));
  // None leads to no scene, so the call logs an error and must not leave a load waiting.
  game.Manager().LoadMiniGame(None);
  EXPECT_FALSE(TheWorld().IsLoadPending());
  EXPECT_THAT(game.Log().TakeErrors(),
              testing::ElementsAre("[GetGameIconForGalleryType] Add gallery type for gallery Title",
                                   "[GetSceneNameForGallery] Add gallery type for gallery None"));
}

TEST(GameManager, ForgetsAGalleryAndAUiRootThatAreGone) {
  MuseumDriver game({.scenes = {{"Gallery", [] { BuildFakeGallery(TheStyle); }},
                                {"Bare", [] { AddGameManager(); }}}});
  // Bare has a manager but neither a gallery nor a UI root. Each call below would need one of the
  // two, and must do nothing instead of reaching for what went with the last scene.
  game.LoadScene("Bare");
  GameManager& manager = game.Manager();
  EXPECT_EQ(manager.ActiveMiniGame(), nullptr);
  manager.ShowPopup({.message = "Nobody home"});
  manager.ShowMenu(true, true, true);
  manager.ShowCredits();
  manager.ToggleShowSolution();
  manager.ResetActiveGameProgress();
  EXPECT_THAT(game.Log().Warnings(), testing::IsEmpty());
}

TEST(GameManager, OnlyATapOutsideTheUiEndsATapToContinuePrompt) {
  for (const PointerDevice device : {PointerDevice::Mouse, PointerDevice::Touch}) {
    FakeMuseum game;
    game.Use(device);
    game.EnterAndPlay(TheStyle, 1);
    SceneObject& holder = CreateObject("Holder");
    game.Manager().ShowTapToContinueTutorial({1, 2, 0}, &holder, true);
    // A prompt of the other kind, for a button. It must outlive both taps, the one on the UI and
    // the one outside it.
    const Handle<SceneObject> buttonPrompt = game.Manager().ShowTapBtnTutorial({0, 0, 0});

    game.Tap("PlayButton");
    EXPECT_EQ(holder.ChildCount(), 1);
    // This point lies outside the UI, so the tap ends the prompt, while the tap on PlayButton
    // before it left the holder's child in place.
    game.Tap(Vec2(300, 300));
    EXPECT_EQ(holder.ChildCount(), 0);
    EXPECT_TRUE(buttonPrompt);
  }
}

// In every place of the real museum, the scene's pointer input module tells the UI from the rest.
TEST(GameManager, EveryPlaceHasAPointerInputModuleThatFindsTheUi) {
  struct Case {
    GalleryType place;
    Vec2 point;  // From the bottom left of 1280 x 720.
    bool overUi;
  };
  const Case cases[] = {
      {Title, {640, 360}, false},
      {FrontDesk, {8, 8}, true},     // The desk is drawn on a canvas.
      {TheStyle, {640, 360}, true},  // Its chapter title waits for a tap.
      {ZeduzeDuraru, {640, 360}, false},
      {DarIrovUved, {640, 360}, false},
      {RedTree, {640, 360}, false},  // Its drawing area.
      {Suprematism, {640, 360}, false},
  };
  for (const PointerDevice device : {PointerDevice::Mouse, PointerDevice::Touch}) {
    MuseumDriver game;
    game.Use(device);
    for (const auto& [place, point, overUi] : cases) {
      // The game opens on the title, so that is the one place that is not entered.
      if (place != Title) game.Enter(place);
      game.RunFor(3);
      const PointerInputModuleV2* module = PointerInputModuleV2::Instance();
      ASSERT_TRUE(module) << NamesOf(place).scene;
      // The instance has to belong to the present scene and not be left over from the place
      // before.
      EXPECT_EQ(module, TheWorld().Find<PointerInputModuleV2>()) << "the scene's own";
      // Each place is tried at two spots: its own point from the table, and the options button,
      // which counts as UI everywhere.
      for (const auto& [spot, expected] :
           {std::pair(point, overUi), {game.ScreenPoint("OptionsButton"), true}}) {
        // The question is asked while the pointer is held down, since a finger has a position only
        // while it touches the screen.
        game.Press(spot);
        game.RunFrames();
        EXPECT_EQ(game.Manager().IsPointerOverUIElement(), expected)
            << NamesOf(place).scene << " at " << spot.x << ", " << spot.y;
        game.Release();
        game.RunFrames();
      }
    }
  }
}

TEST(DebugKeys, AreOffForPlayersUntilTheChordAndNeverActWhileTyping) {
  FakeMuseum game;
  game.EnterAndPlay(TheStyle, 1);
  game.TapKey(Key::F);
  game.RunFrames();
  EXPECT_FALSE(game.IsActive("FrameCounter"));

  // Pressing J with the left Ctrl, left Alt and K held turns the debug keys on. The same F that
  // did nothing above then shows the frame counter.
  game.TapKey(Key::J, {Key::LeftCtrl, Key::LeftAlt, Key::K});
  game.TapKey(Key::F);
  game.RunFrames();
  EXPECT_TRUE(game.IsActive("FrameCounter"));

  game.Manager().ShowPlaytimesUpSubscribePopup();
  game.RunFor(0.5);
  // The popup is open for typing, so S must not save. Once the popup is answered the same key
  // writes the file.
  game.TapKey(Key::S);
  EXPECT_FALSE(PathExists(game.SavePath("SaveData.es3")));
  game.AnswerPopup();
  game.TapKey(Key::S);
  EXPECT_TRUE(PathExists(game.SavePath("SaveData.es3")));

  // With Ctrl alone G restarts the gallery, taking the level from 1 back to 0. With Alt as well it
  // leaves for the title.
  game.TapKey(Key::G, {Key::LeftCtrl});
  EXPECT_EQ(game.Gallery().level, 0);
  game.TapKey(Key::G, {Key::LeftCtrl, Key::LeftAlt});
  EXPECT_TRUE(game.IsIn(Title));
}

TEST(DebugKeys, AScreenshotNeverReplacesAnEarlierOne) {
  const TempFolder folder;
  const std::filesystem::path before = std::filesystem::current_path();
  // A development game has its debug keys on from the start, so no chord is needed.
  FakeMuseum game({.size = {640, 360}, .development = true});
  // Screenshots go below the current folder, so it is moved to a temporary one for the two key
  // presses. It is put back before the checks, so that the process no longer stands in the folder
  // when that is removed at the end.
  std::filesystem::current_path(folder / ".");
  game.TapKey(Key::H);
  game.TapKey(Key::H);
  std::filesystem::current_path(before);
  EXPECT_TRUE(PathExists(folder / "Screenshots/Title/VLMR_Title_640x360_01.png"));
  // The second shot takes the next free number, 02, and leaves 01 where it is.
  EXPECT_TRUE(PathExists(folder / "Screenshots/Title/VLMR_Title_640x360_02.png"));
}

}  // namespace
}  // namespace vlmr
