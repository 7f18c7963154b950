#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "shell/save/game_data_controller.h"
#include "shell/save/global_game_settings.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

using enum GalleryType;
using testing::ElementsAre;
using testing::Not;

TEST(Progress, EveryGalleryHasItsOwnFolderAndNoOtherPlaceHasAny) {
  FakeMuseum game;
  EXPECT_EQ(GameManager::GetSavePath(None), "SaveData/SaveData.es3");
  EXPECT_EQ(GameManager::GetSavePath(TheStyle), "SaveData/TheStyle/SaveData.es3");
  EXPECT_EQ(GameManager::GetSavePath(RedTree, true, true), game.SavePath("DorAdeDare"));
  EXPECT_EQ(GameManager::GetSavePath(FrontDesk), std::nullopt);
  EXPECT_EQ(GameManager::GetSavePath(static_cast<GalleryType>(12), true, true), std::nullopt);
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre("[GetSavePath::GetSavePath] Saving not supported for gallerytype FrontDesk",
                  "[GetSavePath::GetSavePath] Add savepath for gallerytype 12"));
}

TEST(Progress, APauseIsOnTheDiskBeforeAnotherFrameAndKeepsTheManager) {
  FakeMuseum game;
  game.EnterAndPlay(ZeduzeDuraru, 2);
  Engine::Current().SetPaused(true);

  EXPECT_FALSE(GameManager::InstanceIsNull());
  EXPECT_EQ(Json::Parse(ReadFile(game.SavePath("ZeduzeDuraru/SaveData.es3"))),
            Json::Parse(R"({"Level": 2})"));
  EXPECT_EQ(Json::Parse(ReadFile(game.SavePath("SaveData.es3"))),
            Json::Parse(R"({"LastActiveGame": 4, "SaveVersionNr": 2})"));
}

TEST(Progress, QuittingAtTheDeskStillResumesTheLastGalleryAndOnlyOnce) {
  FakeMuseum game;
  game.EnterAndPlay(DarIrovUved, 1);
  game.Manager().Save(false);
  game.Enter(FrontDesk);
  game.Relaunch();
  game.PassTitle();
  ASSERT_TRUE(game.IsIn(DarIrovUved));
  game.Enter(FrontDesk);
  EXPECT_TRUE(game.IsIn(FrontDesk));
}

TEST(Progress, AGalleryThatHasNotLoadedLeavesItsSaveAlone) {
  FakeMuseum game;
  game.EnterAndPlay(RedTree, 3);
  game.PauseAndResume();
  const std::string file = game.SavePath("DorAdeDare/SaveData.es3");
  const std::string saved = ReadFile(file);

  game.Gallery().level = -1;
  game.Gallery().stillLoading = true;
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "while it loads";

  game.Gallery().stillLoading = false;
  game.Gallery().failing = true;
  EXPECT_THROW(game.Manager().Load(false), std::runtime_error);
  EXPECT_FALSE(game.Manager().IsLoading());
  game.Gallery().failing = false;
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "after its load failed";

  game.Manager().Load(false);
  CreateObject("Newcomer").Add<FakeGallery>(RedTree);
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "before its load";
}

TEST(Progress, AFailedSaveIsOver) {
  FakeMuseum game;
  game.Enter(TheStyle);
  game.Gallery().failing = true;
  EXPECT_THROW(game.Manager().Save(false), std::runtime_error);
  EXPECT_FALSE(game.Manager().IsSaving());
  game.Gallery().failing = false;
}

TEST(Progress, WithSavingOffOnlyAForcedSaveWritesAndWithLoadingOffGalleriesRestart) {
  FakeMuseum game;
  GlobalGameSettings& settings = GlobalGameSettings::Instance();
  settings.EnableSave = settings.EnableLoad = false;
  game.EnterAndPlay(TheStyle, 2);
  game.PauseAndResume();
  EXPECT_FALSE(PathExists(game.SavePath("SaveData.es3")));

  game.Manager().Save(true);
  game.Enter(TheStyle);
  EXPECT_EQ(game.Gallery().level, 0);
  game.Manager().Load(true);
  EXPECT_EQ(game.Gallery().level, 2);
}

TEST(Progress, TheGeneralFileGivesItsVersionAndNeverAnInvalidPlace) {
  for (const char* place : {"99", "1", "-3", "\"Attic\""}) {
    SCOPED_TRACE(place);
    FakeMuseum game;
    game.Abandon();
    ReplaceFile(game.SavePath("SaveData.es3"),
                std::string(R"({"SaveVersionNr": 1, "LastActiveGame": )") + place + "}");
    game.Launch();
    game.Enter(FrontDesk);
    EXPECT_TRUE(game.IsIn(FrontDesk));
    EXPECT_EQ(game.Manager().currentSaveVersion, 1);
    game.Manager().Save(false);
    game.Enter(TheStyle);
    EXPECT_EQ(game.Manager().currentSaveVersion, 2);
    game.Log().TakeErrors();
  }
}

TEST(Progress, APreferenceChosenAtTheDeskOutlastsSceneLoadsAndACrash) {
  FakeMuseum game;
  game.Enter(FrontDesk);
  game.OpenOptions();
  game.Tap("ColorBlindToggle");
  game.Tap("HandCursorToggle");
  game.Enter(TheStyle);
  game.Abandon();
  game.Launch();
  EXPECT_TRUE(GlobalGameSettings::Instance().ColorBlindModeEnabled);
  EXPECT_TRUE(GlobalGameSettings::Instance().HandCursorEnabled);
}

TEST(Progress, MissingLevelDataKeepsWhatWasRead) {
  FakeMuseum game;
  GameDataController& controller = *GameDataController::Instance();
  controller.gameDataFileName = "LevelData/none.json";
  controller.ReloadData();
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("Cannot load game data!"));
  EXPECT_THAT(controller.loadedData.styleData, Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace vlmr
