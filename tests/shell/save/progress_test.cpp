/*
 * Plays a fake museum through pauses, relaunches and crashes, and reads back what reached the disk
 * or what the next launch makes of it. Progress is split between one general file, with the last
 * gallery and a save version, and a file in the folder of a gallery. Abandon followed by Launch
 * stands for a run that ends without a proper close, and it is also how a test puts a file of its
 * own in place before the next start. Error messages are taken from the log, where most of these
 * tests compare them word for word.
 */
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

// What the damaged file was, as it is kept beside it; empty without a copy.
std::string CopyKeptOf(const std::string& file) {
  return PathExists(file + ".damaged") ? ReadFile(file + ".damaged") : "";
}

TEST(Progress, EveryGalleryHasItsOwnFolderAndNoOtherPlaceHasAny) {
  FakeMuseum game;
  EXPECT_EQ(GameManager::GetSavePath(None), "SaveData/SaveData.es3");
  EXPECT_EQ(GameManager::GetSavePath(TheStyle), "SaveData/TheStyle/SaveData.es3");
  // With both flags set the result is the folder alone, without a file name. The folder of RedTree
  // is called DorAdeDare, so renaming the enumerator must not rename the folder, or existing saves
  // would no longer be found.
  EXPECT_EQ(GameManager::GetSavePath(RedTree, true, true), game.SavePath("DorAdeDare"));
  EXPECT_EQ(GameManager::GetSavePath(FrontDesk), std::nullopt);
  // Both this value and FrontDesk give no path, but with different errors: one has a name and is
  // not supported, the other can be told only by its number.
  EXPECT_EQ(GameManager::GetSavePath(static_cast<GalleryType>(12), true, true), std::nullopt);
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre("[GetSavePath::GetSavePath] Saving not supported for gallerytype FrontDesk",
                  "[GetSavePath::GetSavePath] Add savepath for gallerytype 12"));
}

TEST(Progress, APauseIsOnTheDiskBeforeAnotherFrameAndKeepsTheManager) {
  FakeMuseum game;
  game.EnterAndPlay(ZeduzeDuraru, 2);
  // No frame runs between this call and the reads below, so the save has to be complete when the
  // pause returns. A save put off to the next frame would fail here.
  Engine::Current().SetPaused(true);

  EXPECT_FALSE(GameManager::InstanceIsNull());
  // Parsing both sides leaves spacing and key order out of the comparison, while an additional key
  // would still fail it.
  EXPECT_EQ(Json::Parse(ReadFile(game.SavePath("ZeduzeDuraru/SaveData.es3"))),
            Json::Parse(R"({"Level": 2})"));
  // The gallery is stored as its number, 4 for ZeduzeDuraru, so reordering the enum would send old
  // saves to another gallery.
  EXPECT_EQ(Json::Parse(ReadFile(game.SavePath("SaveData.es3"))),
            Json::Parse(R"({"LastActiveGame": 4, "SaveVersionNr": 2})"));
}

TEST(Progress, QuittingAtTheDeskStillResumesTheLastGalleryAndOnlyOnce) {
  FakeMuseum game;
  game.EnterAndPlay(DarIrovUved, 1);
  game.Manager().Save(false);
  // The desk is the last place entered before the relaunch, and it must not replace DarIrovUved as
  // the gallery to resume.
  game.Enter(FrontDesk);
  game.Relaunch();
  game.PassTitle();
  ASSERT_TRUE(game.IsIn(DarIrovUved));
  // The resume was used up by the first start, so this visit to the desk has to stay there instead
  // of leading back into the gallery.
  game.Enter(FrontDesk);
  EXPECT_TRUE(game.IsIn(FrontDesk));
}

TEST(Progress, AGalleryThatHasNotLoadedLeavesItsSaveAlone) {
  FakeMuseum game;
  game.EnterAndPlay(RedTree, 3);
  game.PauseAndResume();
  const std::string file = game.SavePath("DorAdeDare/SaveData.es3");
  const std::string saved = ReadFile(file);

  // If this level were written, it would replace the 3 on the disk, so an unchanged file shows
  // that the gallery was left out of the save.
  game.Gallery().level = -1;
  game.Gallery().stillLoading = true;
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "while it loads";

  game.Gallery().stillLoading = false;
  game.Gallery().failing = true;
  // The exception reaches the caller, yet the loading flag has to be cleared on the way out. The
  // gallery still counts as not loaded afterwards, which is why the next pause must not write it.
  EXPECT_THROW(game.Manager().Load(false), std::runtime_error);
  EXPECT_FALSE(game.Manager().IsLoading());
  game.Gallery().failing = false;
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "after its load failed";

  // A load that succeeds ends the failed state first, so the newcomer is the one thing left that
  // could spoil the file. It appears after this load and has had none of its own.
  game.Manager().Load(false);
  CreateObject("Newcomer").Add<FakeGallery>(RedTree);
  game.PauseAndResume();
  EXPECT_EQ(ReadFile(file), saved) << "before its load";
}

TEST(Progress, AFailedSaveIsOver) {
  FakeMuseum game;
  game.Enter(TheStyle);
  game.Gallery().failing = true;
  // The saving flag must be cleared although the save ends by an exception; left set, the manager
  // would go on reporting a save in progress.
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

  // The argument forces the save past the switch. Entering the gallery again then starts at 0,
  // since loading is off, and the forced load brings back 2, which proves that the forced save was
  // written.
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
    // The running game is given up before the file is replaced, so the text below is what the next
    // launch reads.
    game.Abandon();
    ReplaceFile(game.SavePath("SaveData.es3"),
                std::string(R"({"SaveVersionNr": 1, "LastActiveGame": )") + place + "}");
    game.Launch();
    game.Enter(FrontDesk);
    EXPECT_TRUE(game.IsIn(FrontDesk));
    // The version is first the one read from the file, 1. After a save and a further scene it is
    // 2, the version that saves are written with.
    EXPECT_EQ(game.Manager().currentSaveVersion, 1);
    game.Manager().Save(false);
    game.Enter(TheStyle);
    EXPECT_EQ(game.Manager().currentSaveVersion, 2);
    // The messages are taken without being compared; the test below pins the wording for such
    // files.
    game.Log().TakeErrors();
  }
}

// One value of the general file or of the preferences that play never leaves there: it is played
// as before, reported once, and written back.
TEST(Progress, AValueThatPlayNeverLeavesInTheGeneralFileOrThePreferencesIsToldOnce) {
  struct Case {
    std::string file, text, told;
    // The version expected after the repair. It becomes 2 where it was absent or 7, but a valid 1
    // is kept even though LastActiveGame beside it is replaced.
    int version = 2;
  };
  const Case cases[] = {
      {"SaveData.es3", R"({"LastActiveGame": 7})",
       "SaveVersionNr: missing beside LastActiveGame, which a save always writes with it; "
       "replaced by 2"},
      {"SaveData.es3", R"({"SaveVersionNr": 7, "LastActiveGame": 7})",
       "SaveVersionNr: 7 lies outside 1 to 2, where play keeps it; replaced by 2"},
      {"SaveData.es3", R"({"SaveVersionNr": 1, "LastActiveGame": 2})",
       "LastActiveGame: FrontDesk is no gallery; replaced by 0, none", 1},
      {"preferences.json", R"({"HandCursorEnabled": 7, "ColorBlindModeEnabled": 0})",
       "HandCursorEnabled: 7 is neither 0, off, nor 1, on; replaced by 0, off, as it was played"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.text);
    FakeMuseum game;
    game.Abandon();
    // The preferences lie in the config folder, apart from the saves.
    const std::string file = bad.file == "preferences.json" ? game.Folders().config + "/" + bad.file
                                                            : game.SavePath(bad.file);
    ReplaceFile(file, bad.text);
    game.Launch();
    game.Enter(FrontDesk);
    // One matcher means exactly one message, which has to name the file, the value with its
    // replacement, and the copy.
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr(file + ": " + bad.told),
                                           testing::HasSubstr("kept as " + file + ".damaged"))));
    EXPECT_EQ(game.Manager().currentSaveVersion, bad.version);
    EXPECT_FALSE(GlobalGameSettings::Instance().HandCursorEnabled);

    // By the relaunch the repaired values have to be on the disk, or the same value would be
    // reported again. The copy must still hold the first text, and a second copy would mean that
    // the file was judged damaged twice.
    game.RunFrames();
    game.Relaunch();
    game.Enter(FrontDesk);
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(CopyKeptOf(file), bad.text);
    EXPECT_FALSE(PathExists(file + ".damaged2"));
  }
}

TEST(Progress, APreferenceChosenAtTheDeskOutlastsSceneLoadsAndACrash) {
  FakeMuseum game;
  game.Enter(FrontDesk);
  game.OpenOptions();
  game.Tap("ColorBlindToggle");
  game.Tap("HandCursorToggle");
  game.Enter(TheStyle);
  // Giving up the run here stands for the crash, so both choices must have been written before it.
  game.Abandon();
  game.Launch();
  EXPECT_TRUE(GlobalGameSettings::Instance().ColorBlindModeEnabled);
  EXPECT_TRUE(GlobalGameSettings::Instance().HandCursorEnabled);
}

TEST(Progress, MissingLevelDataKeepsWhatWasRead) {
  FakeMuseum game;
  GameDataController& controller = *GameDataController::Instance();
  controller.gameDataFileName = "LevelData/none.json";
  // The controller already holds data from an earlier read. A reload that cleared it before
  // opening the file would leave the game with none.
  controller.ReloadData();
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("Cannot load game data!"));
  EXPECT_THAT(controller.loadedData.styleData, Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace vlmr
