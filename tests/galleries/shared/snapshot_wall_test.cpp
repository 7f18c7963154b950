/*
 * Drives galleries of levels through a running game and checks what the wall of pictures, its
 * captions and the saved progress hold after a relaunch, a restart or a damaged save. The larger
 * tests plant files on disk or write progress through the save library, then enter the gallery or
 * load its progress, and compare the outcome with the wall, the log and the files. Order matters
 * in them: files are planted before the gallery reads them, and the library is committed before
 * its file is read or edited. Taking the errors empties the log, so a later check sees just what
 * was reported since.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <random>

#include "core/helpers/date_time_helpers.h"
#include "engine/localisation/localization.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/save_library.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/save/save_load_keys.h"
#include "tests/shell/menus/stand_in_gallery.h"
#include "tests/support/museum_driver.h"
#include "tests/support/pixels.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SnapshotWallTest : public testing::Test {
 protected:
  StandInGallery& gallery() { return game.Find<StandInGallery>(); }
  SnapshotWall& wall() { return game.Find<SnapshotWall>(); }
  // Dereferences the lookup, so the level must have an icon. Tests of levels without one call the
  // wall directly.
  PaintingLocalData& Icon(int level) { return *wall().GetPaintingLocalData(level); }
  // Returns an owning pointer: a test that stores it keeps the texture alive, whatever the wall
  // does with its own.
  TexturePtr Picture(int level) { return Icon(level).PaintingSprite->GetSprite().texture; }

  GameDriver game{StandInMuseum()};
};

// Only a level that was left behind, solved, must have its picture; the one reached last may not
// have been played yet.
TEST_F(SnapshotWallTest, PicturesComeBackAfterARelaunchAndAMissingOneIsWhite) {
  // Leaves levels 0 to 2 solved and stands at 3, so there are three kinds to tell apart after the
  // launch: pictures on disk, a picture lost, and a level opened but not yet photographed.
  gallery().Reach(game, 2);
  gallery().GoToLevel(3);
  game.Quit();
  // Removed between quitting and launching, so the new run has nothing but the folder to go by.
  // ASSERT, since the rest would prove nothing if the file had not been there.
  ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(game.Folders().data) /
                                      "SaveData/TheStyle/TheStyleGalleryImage1.png"));
  game.Launch();

  EXPECT_EQ(Picture(0)->Size(), kSnapshotSize);
  EXPECT_THAT(Picture(0)->Pixels().At(128, 128), Shows(palette::kRed));
  EXPECT_THAT(Picture(0)->Pixels().At(2, 2), Shows(palette::kBlue));
  EXPECT_THAT(Picture(2)->Pixels().At(2, 2), Shows(palette::kBlue));
  // Losing its picture does not lock a level: 1 stays open with its picture missing, just as 3
  // does, while 4 was not reached and is locked.
  EXPECT_FALSE(wall().IsLevelLocked(1));
  EXPECT_TRUE(wall().IsSnapshotMissing(1));
  EXPECT_FALSE(wall().IsLevelLocked(3));
  EXPECT_TRUE(wall().IsSnapshotMissing(3));
  EXPECT_TRUE(wall().IsLevelLocked(4));
  // Exactly one warning, for level 1. Level 3 has no picture either but must not be warned about.
  EXPECT_THAT(game.Log().Warnings(), ElementsAre(HasSubstr("Image1.png so gallery-image")));
}

TEST_F(SnapshotWallTest, ARestartFreesThePicturesAndDropsAPendingPhotograph) {
  gallery().Reach(game, 0);
  // A weak pointer, because an owning one would keep the texture alive and the check for its
  // release at the end could not succeed.
  const std::weak_ptr<Texture> old = Picture(0);
  // The photograph is still pending when the gallery restarts. The two frames run below give a
  // routine that survived the chance to finish, which would show as level 5 being unlocked.
  gallery().StartRoutine(wall().TakeSnapshot(5));
  gallery().RestartGallery();
  EXPECT_EQ(gallery().progress.paintings[5].GalleryContainerIndex, 5);
  game.RunFrames(2);
  EXPECT_TRUE(wall().IsLevelLocked(5));
  EXPECT_TRUE(old.expired());
}

TEST_F(SnapshotWallTest, ACaptionShowsTheNameLiterallyAndFollowsTheLanguage) {
  // A name that looks like a markup tag. It must still be there after StripMarkup, which shows
  // that the caption treats it as text and not as a size command.
  GameManager::Instance()->yourName = "<size=900>Al";
  wall().UnlockLevel(8);
  wall().UnlockLevel(9);
  EXPECT_EQ(StripMarkup(Icon(8).PaintingTitleText->GetText()), "<size=900>Al\nUntitled 09");
  // Switched after both icons were captioned, and level 9 is not unlocked again, so its caption
  // has to change by itself. Captions count from one in two digits: level 8 is 09, level 9 is 10.
  Service<Localization>().SetLanguage("fr");
  EXPECT_EQ(StripMarkup(Icon(9).PaintingTitleText->GetText()), "<size=900>Al\nSans titre 10");
}

// Four calls name a level outside the wall, 12 or -1, and exactly two errors come of them. The
// level's picture does not count as missing, since a level without an icon counts as locked.
TEST_F(SnapshotWallTest, ALevelWithoutAnIconIsLoggedAndCountsAsLocked) {
  EXPECT_FALSE(wall().IsSnapshotMissing(12));
  wall().SmoothScrollToLevel(-1, false);
  wall().UnlockLevel(12);
  EXPECT_TRUE(wall().IsLevelLocked(-1));
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("mismatch"), HasSubstr("mismatch")));
}

TEST_F(SnapshotWallTest, TextsBecomeReadableUpToALevel) {
  WallInfo& early = wall().CreateWallInfo("Global/You");
  // The sibling index places this text among the wall's objects, and that place is what the level
  // is compared with: up to 1 it stays veiled, up to 2 it can be read, so the bound is inclusive.
  early.Object().SetSiblingIndex(2);
  WallInfo& last = wall().CreateWallInfo("Global/You");
  wall().EnableWallInfoTillLevel(1);
  EXPECT_EQ(early.WallText().Style().font, Font::Veiled);
  wall().EnableWallInfoTillLevel(2);
  EXPECT_EQ(early.WallText().Style().font, Font::Label);
  EXPECT_FALSE(last.Visible);
  // Here -1 means no limit: the text at the end, still hidden after level 2, becomes visible.
  wall().EnableWallInfoTillLevel(-1);
  EXPECT_TRUE(last.Visible);
}

TEST_F(SnapshotWallTest, TransposingPassesPicturesOnWithinOnePass) {
  gallery().Reach(game, 2);
  const TexturePtr second = Picture(1);
  // A picture handed on is the source for the next icon in the same pass, so the one from level 1
  // ends up on all of 0 to 2. Moving the pictures from a copy taken beforehand would give another
  // result and fail here.
  wall().TransposePaintingIcons(-1);
  for (int level = 0; level <= 2; ++level) EXPECT_EQ(Picture(level), second) << level;
}

TEST_F(SnapshotWallTest, SavedIndicesAreMigratedAndClampedAndRecordsPadded) {
  constexpr GalleryType kGallery = GalleryType::ZeduzeDuraru;
  // Nothing has been saved yet, and that comes back as no progress at all, not as progress filled
  // with defaults.
  EXPECT_FALSE(LoadGalleryProgress(kGallery, 20));
  // Moves indices past 17 down by two and leaves the others alone. The loader applies it before
  // clamping to the 20 levels: 20 becomes 18 and is in range, 500 becomes 498 and is then cut to
  // 19, and -7 is raised to 0.
  const auto migrate = [](int index) { return index > 17 ? index - 2 : index; };
  for (const auto& [saved, loaded] : {std::pair{17, 17}, {20, 18}, {500, 19}, {-7, 0}}) {
    // One record is saved for 20 levels. The loader keeps it and fills the other places with
    // records whose score is -1, meaning none.
    SaveGalleryProgress(kGallery, {77, saved, saved, {{.Score = 4}}});
    const GalleryProgress progress = LoadGalleryProgress(kGallery, 20, migrate).value();

    EXPECT_EQ(progress.gameSeed, 77);
    EXPECT_EQ(progress.currentLevelIndex, loaded);
    EXPECT_EQ(progress.unlockedLevelIndex, loaded);
    ASSERT_EQ(progress.paintings.size(), 20u);
    EXPECT_EQ(progress.paintings[0].Score, 4);
    EXPECT_EQ(progress.paintings[1].Score, -1);
  }
  // Of the four pairs only 500 is reported, once for each index, and the message names the number
  // as saved, not the migrated 498.
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(HasSubstr("CurrentLevelIndex: 500 lies beyond the 20 levels; "
                                    "replaced by 19"),
                          HasSubstr("UnlockedLevelIndex: 500 lies")));
}

// Each of the others is missing beside it, and mended from it where it can be.
TEST_F(SnapshotWallTest, ASaveWithOnlyTheUnlockedIndexIsMendedFromIt) {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile("SaveData/DarIrovUved/SaveData.es3");
  saves.Save(SaveLoadKeys::DarIrovUved::UnlockedLevelIndex, 3);
  // Stops the clock at a known time, so that the seed the loader makes up equals the one that
  // NewSeed returns to the test afterwards.
  game.TimeSource().SetUnixMilliseconds(1'700'000'000'000);
  const GalleryProgress progress = LoadGalleryProgress(GalleryType::DarIrovUved, 6).value();
  EXPECT_EQ(progress.gameSeed, DateTimeHelpers::NewSeed());
  EXPECT_EQ(progress.currentLevelIndex, 3);
  EXPECT_EQ(progress.paintings.size(), 6u);
  // Builds the matcher for one report. ElementsAre also fixes the order in which the loader
  // reports the missing keys.
  const auto missing = [](std::string_view key) {
    return HasSubstr(fmt::format("{}: missing beside DarIrovUvedUnlockedLevelIndex", key));
  };
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(missing("DarIrovUvedGameSeed"), missing("DarIrovUvedPaintingData"),
                          missing("DarIrovUvedCurrentLevelIndex")));
}

// A new game over the pictures that an earlier one left in the folder.
struct FreshStart {
  // The start of the picture files' names; the level and .png are added, so level 2 of The Style
  // is TheStyleGalleryImage2.png.
  GalleryType gallery;
  const char* pictureName;
  // What lies beside the pictures: no save at all, a save that cannot be parsed, or a good save
  // whose game is entered and then restarted.
  enum { NoSave, DamagedSave, Restart } how;
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in its output, so it
// has to stay in the namespace of the type.
void PrintTo(const FreshStart& start, std::ostream* out) {
  *out << ToString(start.gallery)
       << (start.how == FreshStart::NoSave        ? " without a save"
           : start.how == FreshStart::DamagedSave ? " after a damaged save"
                                                  : " after a restart");
}

class FreshWall : public testing::TestWithParam<FreshStart> {
 protected:
  static constexpr int kEarlierLevels = 6;
  // Fills the planted pictures, so one pixel from the middle is enough to recognise them on the
  // wall.
  static constexpr Color kEarlier = Color::Hex(0xFF00FF);

  std::string Folder() const {
    return (std::filesystem::path(game.Folders().data) / "SaveData" /
            NamesOf(GetParam().gallery).saveFolder)
        .string();
  }
  SnapshotWall& Wall() const { return game.Find<SnapshotWall>(); }
  // Asked for anew at each call, as the test uses it both before and after a relaunch.
  static IGame& Gallery() { return *GameManager::Instance()->ActiveMiniGame(); }
  bool ShowsAnEarlierPicture(int level) const {
    const Sprite& picture = Wall().GetPaintingLocalData(level)->PaintingSprite->GetSprite();
    // An icon may have no picture, so the sprite is tested before its texture is read.
    return picture && Shows(kEarlier).Matches(picture.texture->Pixels().At(128, 128));
  }

  MuseumDriver game;
};

TEST_P(FreshWall, HangsNoPictureOfAnEarlierGame) {
  const FreshStart start = GetParam();
  // One set of bytes serves all the planted files, which lets the end of the test decide by
  // comparing bytes whether a picture was kept.
  const std::string png = Bitmap(kSnapshotSize, kEarlier).EncodePng();
  for (int level = 0; level < kEarlierLevels; ++level) {
    ASSERT_TRUE(ReplaceFile(fmt::format("{}/{}{}.png", Folder(), start.pictureName, level), png));
  }
  if (start.how == FreshStart::DamagedSave) {
    // An opening brace alone is not valid JSON, so the whole file is unusable here, not just one
    // value as in the DamagedSave tests.
    ASSERT_TRUE(ReplaceFile(Folder() + "/SaveData.es3", "{"));
  }
  if (start.how == FreshStart::Restart) {
    // The earlier game had reached level 5, the last one with a planted picture, so its pictures
    // are hung when the gallery is entered.
    SaveGalleryProgress(start.gallery, {.gameSeed = 7,
                                        .currentLevelIndex = kEarlierLevels - 1,
                                        .unlockedLevelIndex = kEarlierLevels - 1});
    Service<SaveLibrary>().Commit();
  }
  game.Enter(start.gallery);
  if (start.how == FreshStart::DamagedSave) {
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("SaveData.es3.damaged")));
  }
  if (start.how == FreshStart::Restart) {
    // Without this the checks for earlier pictures could pass simply because none had been hung
    // before the restart.
    ASSERT_TRUE(ShowsAnEarlierPicture(kEarlierLevels - 1)) << "the earlier game is on the wall";
    GameManager::Instance()->RestartActiveGallery();
  }

  // Gives the new game progress of its own. After the relaunch an unlocked level of 1 tells it
  // from a game begun afresh, at 0 or below, and from the earlier one at 5.
  Gallery().GoToLevel(1);
  game.RunFor(1);
  game.Relaunch();
  game.Enter(start.gallery);

  ASSERT_EQ(Gallery().GetUnlockedLevelIndex(), 1) << "the new game comes back";
  // True if the file still has exactly the planted bytes. A missing file gives false without being
  // read.
  const auto holds = [&](const std::string& path) {
    return PathExists(path) && ReadFile(path) == png;
  };
  for (int level = 0; level < kEarlierLevels; ++level) {
    EXPECT_FALSE(ShowsAnEarlierPicture(level)) << "level " << level;
    const std::string file = fmt::format("{}/{}{}.png", Folder(), start.pictureName, level);
    // Where the new game has a picture of its own, that file may have been replaced, so it is not
    // compared. Elsewhere the old picture must survive, under its own name or set aside with
    // .damaged added.
    if (Wall().IsSnapshotMissing(level) || Wall().IsLevelLocked(level)) {
      EXPECT_TRUE(holds(file) || holds(file + ".damaged")) << "the earlier picture is kept";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Galleries, FreshWall,
    testing::Values(
        FreshStart{GalleryType::TheStyle, "TheStyleGalleryImage", FreshStart::NoSave},
        FreshStart{GalleryType::ZeduzeDuraru, "ZeduzeDuraruGalleryImage", FreshStart::DamagedSave},
        FreshStart{GalleryType::DarIrovUved, "DarIrovUvedGalleryImage", FreshStart::Restart}));

// More than any of these galleries has levels. The records past the last level must come through
// loading and saving unharmed.
constexpr int kRecords = 60;

// A level's record as play writes it, with the text of its score.
std::string Record(std::string_view score, int level) {
  // The score is pasted in as text, so that a caller can plant a string, a nested array or any
  // other wrong value. Doubled braces stand for single ones: a score of 4 at level 1 gives
  // {"Score":4,"GalleryContainerIndex":2}.
  return fmt::format(R"({{"Score":{},"GalleryContainerIndex":{}}})", score, level + 1);
}

// Level 1's record is the one given.
std::string Records(std::string_view second) {
  // Level 0 scores 2, level 3 scores 7, level 5 scores 9, and the rest have -1. With a score of 4
  // at level 1 the list begins 2, 4, -1, 7, -1, 9, which is where the expected scores and the
  // furthest scored level, 5, come from.
  std::string records = fmt::format("[{},{}", Record("2", 0), second);
  for (int level = 2; level < kRecords; ++level) {
    records += "," + Record(level == 3 ? "7" : level == 5 ? "9" : "-1", level);
  }
  return records + "]";
}

// A save in which one value cannot be used. It was at level 2, had reached level 6, and holds more
// records than there are levels.
struct BadValue {
  GalleryType gallery;
  std::string key, value;  // The key after the gallery's prefix; no value for a missing key.
  int current, unlocked;   // As they come back.
  // Expected scores from level 0 on. Just as many levels are compared as are listed, so the longer
  // lists also show that records after a spoilt one keep their scores.
  std::vector<int> scores;
  std::string told = {};  // What the report says besides the key.
};

void PrintTo(const BadValue& bad, std::ostream* out) {
  *out << ToString(bad.gallery) << " " << bad.key << " " << bad.value;
}

class DamagedSave : public testing::TestWithParam<BadValue> {
 protected:
  std::string File() const {
    return (std::filesystem::path(game.Folders().data) / *GameManager::GetSavePath(Gallery()))
        .string();
  }
  static GalleryType Gallery() { return GetParam().gallery; }
  // Keys in the file carry the name of the gallery's save folder in front: GameSeed becomes
  // TheStyleGameSeed.
  static std::string Key(std::string_view name) {
    return fmt::format("{}{}", NamesOf(Gallery()).saveFolder, name);
  }
  // Builds the save as text instead of through the library, which lets it hold what the library
  // would not write. The map keeps its keys sorted, so repeated calls give the same bytes and the
  // test can compare the kept file with a new call.
  static std::string Planted() {
    std::map<std::string, std::string> values = {{"GameSeed", "5"},
                                                 {"CurrentLevelIndex", "2"},
                                                 {"UnlockedLevelIndex", "6"},
                                                 {"PaintingData", Records(Record("4", 1))}};
    if (Gallery() == GalleryType::TheStyle) {  // Its play writes them beside.
      values["CurrentQuoteIndex"] = values["UnlockedQuoteIndex"] = "0";
    }
    // The value goes into the file unquoted and unchecked. One that contains a comma and the same
    // key again therefore plants a key written twice or three times.
    values[GetParam().key] = GetParam().value;
    if (GetParam().value.empty()) values.erase(GetParam().key);
    std::string text;
    for (const auto& [name, value] : values) text += fmt::format(",\"{}\":{}", Key(name), value);
    // Each pair was added with a comma before it; the first of these is dropped.
    return "{" + text.substr(1) + "}";
  }
  MuseumDriver game;
};

TEST_P(DamagedSave, CostsThatValueAloneAndTheFileIsKeptAsItWas) {
  const BadValue bad = GetParam();
  ASSERT_TRUE(ReplaceFile(File(), Planted()));
  game.Enter(Gallery());
  // Exactly one report, naming the file, the key and the name of the copy. A second error, even a
  // true one about another value, would fail the test.
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre(testing::AllOf(HasSubstr(File() + ": " + Key(bad.key)), HasSubstr(bad.told),
                                 HasSubstr("kept as " + File() + ".damaged"))));
  EXPECT_EQ(ReadFile(File() + ".damaged"), Planted());

  game.RunFor(1);
  game.Relaunch();  // The repair was written back: the damage is told once.
  game.Enter(Gallery());
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  // A second copy would mean that the file was found damaged again after its repair.
  EXPECT_FALSE(PathExists(File() + ".damaged2"));

  // Writes the game out before the file is parsed, so the numbers below are what the repaired game
  // saves and not what was planted.
  MuseumDriver::Manager().Save(true);
  const Json saved = Json::Parse(ReadFile(File()));
  const auto number = [&](std::string_view name) { return FromJson<int>(*saved.Find(Key(name))); };
  // A lost seed is replaced by a new one that the test cannot foretell. In the other rows the
  // planted 5 must survive.
  if (bad.key != "GameSeed") EXPECT_EQ(number("GameSeed"), 5);
  EXPECT_EQ(number("CurrentLevelIndex"), bad.current);
  EXPECT_EQ(number("UnlockedLevelIndex"), bad.unlocked);
  const auto records = FromJson<std::vector<PaintingData>>(*saved.Find(Key("PaintingData")));
  ASSERT_EQ(records.size(), kRecords) << "records beyond the levels stay";
  for (std::size_t level = 0; level < bad.scores.size(); ++level) {
    EXPECT_EQ(records[level].Score, bad.scores[level]) << "level " << level;
  }
  // Neither the relaunch nor the save may have touched the copy, the one place where the damaged
  // original remains.
  EXPECT_EQ(ReadFile(File() + ".damaged"), Planted());
}

// In each row the two numbers are the current and the unlocked level expected back. An unlocked
// level that cannot be used becomes 5, the furthest scored level, since nothing else in the file
// shows the planted 6. A current level that cannot be read or lies too far becomes 6, the unlocked
// one, or 7 where the gallery may stand one level beyond it; -3 becomes 0. A spoilt score costs
// its record that score and leaves the others.
INSTANTIATE_TEST_SUITE_P(
    Galleries, DamagedSave,
    testing::Values(
        // The furthest level with a score.
        BadValue{GalleryType::ZeduzeDuraru, "UnlockedLevelIndex", R"("6")", 2, 5, {2, 4, -1, 7}},
        BadValue{GalleryType::TheStyle, "UnlockedLevelIndex", "[6]", 2, 5, {2, 4, -1, 7}},
        BadValue{GalleryType::DarIrovUved, "UnlockedLevelIndex", "{}", 2, 5, {2, 4, -1, 7}},
        BadValue{GalleryType::TheStyle, "UnlockedLevelIndex", "-7", 2, 5, {2, 4, -1, 7}},
        BadValue{GalleryType::DarIrovUved, "UnlockedLevelIndex", "", 2, 5, {2, 4, -1, 7}},
        // The mark of a new game beside a level that only play reaches: mended as a missing one.
        BadValue{GalleryType::TheStyle,
                 "UnlockedLevelIndex",
                 "-1",
                 2,
                 5,
                 {2, 4, -1, 7},
                 "TheStyleUnlockedLevelIndex: -1, the mark of a new game, lies beside "
                 "TheStyleCurrentLevelIndex, 2, which play writes only once a game has begun; "
                 "replaced by 5"},
        BadValue{GalleryType::ZeduzeDuraru, "UnlockedLevelIndex", "-1", 2, 5, {2, 4, -1, 7}},
        BadValue{GalleryType::DarIrovUved, "UnlockedLevelIndex", "-1", 2, 5, {2, 4, -1, 7}},
        // The first is the one that was played.
        BadValue{GalleryType::ZeduzeDuraru,
                 "UnlockedLevelIndex",
                 R"(6,"ZeduzeDuraruUnlockedLevelIndex":2)",
                 2,
                 6,
                 {2, 4, -1, 7},
                 "written twice; the first, 6, is kept"},
        BadValue{GalleryType::TheStyle,
                 "UnlockedLevelIndex",
                 R"(6,"TheStyleUnlockedLevelIndex":2,"TheStyleUnlockedLevelIndex":3)",
                 2,
                 6,
                 {2, 4, -1, 7},
                 "written 3 times; the first, 6, is kept"},
        BadValue{GalleryType::TheStyle, "CurrentLevelIndex", "99", 6, 6, {2, 4, -1, 7}},
        // Beyond every number, or nested too deeply to be built: valid text all the same.
        BadValue{GalleryType::DarIrovUved, "CurrentLevelIndex", "1e400", 6, 6, {2, 4, -1, 7}},
        BadValue{GalleryType::TheStyle,
                 "PaintingData",
                 Records(Record(std::string(70, '[') + std::string(70, ']'), 1)),
                 2,
                 6,
                 {2, -1, -1, 7, -1, 9}},
        // The unlocked level: play never goes beyond it.
        BadValue{GalleryType::ZeduzeDuraru, "CurrentLevelIndex", "[2]", 6, 6, {2, 4, -1, 7}},
        BadValue{GalleryType::DarIrovUved,
                 "PaintingData",
                 Records(Record(R"("4")", 1)),
                 2,
                 6,
                 {2, -1, -1, 7, -1, 9}},
        BadValue{
            GalleryType::TheStyle, "PaintingData", Records("[4]"), 2, 6, {2, -1, -1, 7, -1, 9}},
        // No play makes such a score.
        BadValue{GalleryType::ZeduzeDuraru,
                 "PaintingData",
                 Records(Record("-5", 1)),
                 2,
                 6,
                 {2, -1, -1, 7, -1, 9}},
        BadValue{GalleryType::TheStyle,
                 "PaintingData",
                 Records(Record("0", 1)),
                 2,
                 6,
                 {2, -1, -1, 7},
                 "TheStylePaintingData[1].Score: expected a score from 1, or -1 for none, found 0"},
        // A key that a save always writes with the others. No seed can be recovered.
        BadValue{
            GalleryType::ZeduzeDuraru,
            "GameSeed",
            "",
            2,
            6,
            {2, 4, -1, 7},
            "ZeduzeDuraruGameSeed: missing beside ZeduzeDuraruUnlockedLevelIndex, which a save "
            "always writes with it; replaced by a new seed"},
        BadValue{GalleryType::TheStyle,
                 "CurrentLevelIndex",
                 "",
                 6,
                 6,
                 {2, 4, -1, 7},
                 "TheStyleCurrentLevelIndex: missing beside TheStyleUnlockedLevelIndex, which a "
                 "save always writes with it; replaced by 6"},
        BadValue{
            GalleryType::TheStyle, "UnlockedQuoteIndex", "", 2, 6, {2, 4, -1, 7}, "replaced by 0"},
        // Play never leaves the current level beyond the unlocked one; Boogie Woogie unlocks a
        // level only once it has begun.
        BadValue{GalleryType::TheStyle,
                 "CurrentLevelIndex",
                 "20",
                 6,
                 6,
                 {2, 4, -1, 7},
                 "TheStyleCurrentLevelIndex: 20 lies beyond TheStyleUnlockedLevelIndex, 6, which "
                 "play never passes; replaced by 6"},
        BadValue{GalleryType::ZeduzeDuraru, "CurrentLevelIndex", "20", 7, 6, {2, 4, -1, 7}},
        BadValue{GalleryType::DarIrovUved, "CurrentLevelIndex", "-3", 0, 6, {2, 4, -1, 7}},
        BadValue{GalleryType::TheStyle,
                 "CurrentQuoteIndex",
                 "4",
                 2,
                 6,
                 {2, 4, -1, 7},
                 "TheStyleCurrentQuoteIndex: 4 lies outside -1 to 0"},
        // A field that play always writes, its key spoilt by one byte.
        BadValue{GalleryType::TheStyle,
                 "PaintingData",
                 Records(R"({"Score":4,"GalleryContainer|ndex":2})"),
                 2,
                 6,
                 {2, 4, -1, 7},
                 "TheStylePaintingData[1].GalleryContainerIndex: missing, though a save always "
                 "writes it; replaced by the place of its icon"},
        BadValue{GalleryType::DarIrovUved,
                 "PaintingData",
                 Records(R"({"Sc0re":4,"GalleryContainerIndex":2})"),
                 2,
                 6,
                 {2, -1, -1, 7},
                 "DarIrovUvedPaintingData[1].Score: missing, though a save always writes it; "
                 "replaced by -1"}));

// Saves as play writes them once the first level has been passed, in each gallery of levels, and
// the same with the unlocked level turned into -1 by one byte or lost: never a new game, one
// report, and the unlocked level mended as the rest shows it, the furthest of the current level and
// every scored one. And a file as a new game leaves it is read without a word, however it was
// played.
TEST_F(SnapshotWallTest, TheMarkOfANewGameIsNeverBelievedBesideWhatPlayWritesAfter) {
  constexpr int kLevels = 12;
  // The seed is fixed, so a failing round comes back on the next run with the same standard
  // library.
  std::mt19937 random(30);
  const auto draw = [&](int least, int most) {
    return std::uniform_int_distribution(least, most)(random);
  };
  // Writes good progress through the library, commits it so that the file exists, then changes the
  // unlocked level alone in the file's JSON. No value for it means that the key is removed. The
  // assertion inside returns from the lambda, which must therefore return nothing.
  const auto plant = [&](GalleryType gallery, const GalleryProgress& progress,
                         std::optional<int> unlocked) {
    SaveGalleryProgress(gallery, progress);
    SaveLibrary& saves = Service<SaveLibrary>();
    saves.Commit();
    const std::string file =
        (std::filesystem::path(game.Folders().data) / *GameManager::GetSavePath(gallery)).string();
    Json json = Json::Parse(ReadFile(file));
    const std::string key = fmt::format("{}UnlockedLevelIndex", NamesOf(gallery).saveFolder);
    if (unlocked) json.Set(key, Json(static_cast<std::int64_t>(*unlocked)));
    if (!unlocked) json.Remove(key);
    ASSERT_TRUE(ReplaceFile(file, json.Dump()));
  };
  // The galleries take turns, 50 rounds each.
  for (int round = 0; round < 150; ++round) {
    const GalleryType gallery = std::array{GalleryType::TheStyle, GalleryType::ZeduzeDuraru,
                                           GalleryType::DarIrovUved}[round % 3];
    SCOPED_TRACE(fmt::format("{} round {}", ToString(gallery), round));
    // Only The Style keeps scores: one for every level solved, and so for all before the reached
    // one. Boogie Woogie stands one level beyond the unlocked one until that level has begun. At
    // the first level only the unlocked index shows the others' play: they stand past it.
    const bool scores = gallery == GalleryType::TheStyle;
    const int reached = draw(1, kLevels - 1);
    // Between 12 and 15 records for 12 levels, so some rounds have records beyond the last level.
    GalleryProgress played{.gameSeed = draw(INT_MIN, INT_MAX),
                           .unlockedLevelIndex = reached,
                           .paintings = std::vector<PaintingData>(kLevels + draw(0, 3))};
    // Standing one beyond is possible only while there is a further level: at the last one, 11,
    // the current level stops there too.
    const int beyond = gallery == GalleryType::ZeduzeDuraru && reached < kLevels - 1 ? 1 : 0;
    played.currentLevelIndex = draw(scores ? 0 : 1, reached + beyond);
    // Grows into the unlocked level that the loader must arrive at. With The Style at reached 4
    // and current 2, levels 0 to 3 are scored and the answer is 3, or 4 if level 4 was scored as
    // well. In the galleries without scores it is simply the current level.
    int furthest = played.currentLevelIndex;
    for (int level = 0; level < kLevels; ++level) {
      PaintingData& record = played.paintings[level];
      record.GalleryContainerIndex = draw(0, kLevels);
      if (scores && (level < reached || (level == reached && draw(0, 1) == 1))) {
        record.Score = draw(1, 20);
        furthest = std::max(furthest, level);
      }
    }
    std::optional<GalleryProgress> mended[2];
    // The same game is planted twice, first with -1 and then without the key. Both results are
    // kept, so that their records can be compared after the loop.
    for (const std::optional<int> unlocked : {std::optional(-1), std::optional<int>()}) {
      plant(gallery, played, unlocked);
      std::optional<GalleryProgress>& read = mended[unlocked ? 0 : 1];
      read = LoadGalleryProgress(gallery, kLevels);
      ASSERT_TRUE(read) << "never a new game";
      EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("UnlockedLevelIndex: ")));
      EXPECT_EQ(read->unlockedLevelIndex, furthest);
      EXPECT_EQ(read->currentLevelIndex, played.currentLevelIndex);
      EXPECT_EQ(read->gameSeed, played.gameSeed);
      Service<SaveLibrary>().Commit();
    }
    EXPECT_EQ(mended[0]->paintings, mended[1]->paintings) << "-1 is mended as a missing index";

    // What a new game leaves: no score, the first level, and the mark where its play writes it.
    GalleryProgress fresh{.gameSeed = played.gameSeed, .paintings = played.paintings};
    // The container indices stay as they were drawn: shuffled icons alone must not be taken as a
    // sign of play.
    for (PaintingData& record : fresh.paintings) record.Score = -1;
    // Either -1 or 0 as the unlocked level is a state that a new game may leave, so neither may be
    // reported.
    plant(gallery, fresh, draw(-1, 0));
    LoadGalleryProgress(gallery, kLevels);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  }
}

// One byte turned the unlocked level, 11, into the -1 that a new game writes; the current level and
// eleven scores beside it show a game long begun.
TEST(NewGameMark, BesideTheScoresOfAGameBegunIsDamageAndTheWallKeepsThem) {
  MuseumDriver game;
  // With these arguments the path can be used as it is; the shorter call in the tests above gives
  // one that has to be joined to the data folder.
  const std::string file = *GameManager::GetSavePath(GalleryType::TheStyle, false, true);
  std::string records;
  // Scores for levels 0 to 10 and no record for level 11. The repair to 11 therefore rests on the
  // current level, as the scores alone would give 10.
  for (int level = 0; level < 11; ++level) records += "," + Record("3", level);
  const std::string planted = fmt::format(
      R"({{"TheStyleGameSeed":5,"TheStyleUnlockedLevelIndex":-1,"TheStyleUnlockedQuoteIndex":0,)"
      R"("TheStyleCurrentLevelIndex":11,"TheStyleCurrentQuoteIndex":0,"TheStyleIsQuote":false,)"
      R"("TheStylePaintingData":[{}]}})",
      records.substr(1));
  ASSERT_TRUE(ReplaceFile(file, planted));
  game.Enter(GalleryType::TheStyle);
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(testing::AllOf(
                  HasSubstr(file + ": TheStyleUnlockedLevelIndex: -1, the mark of a new game"),
                  HasSubstr("replaced by 11"), HasSubstr("kept as " + file + ".damaged"))));
  EXPECT_EQ(ReadFile(file + ".damaged"), planted);
  // Run after the repair and again after the relaunch, to show that the mended game is also the
  // one that was saved.
  const auto played = [] {
    IGame& gallery = *GameManager::Instance()->ActiveMiniGame();
    EXPECT_EQ(gallery.GetUnlockedLevelIndex(), 11);
    EXPECT_EQ(gallery.GameSeed(), 5);
    for (int level = 0; level < 11; ++level) {
      EXPECT_EQ(gallery.GetGalleryPaintingList()[level].Score, 3) << "level " << level;
    }
  };
  played();

  game.RunFor(1);
  game.Relaunch();
  game.Enter(GalleryType::TheStyle);
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  EXPECT_FALSE(PathExists(file + ".damaged2"));
  played();
}

// What each gallery writes as soon as a new game has begun, read again: no report, and the same
// new game. Boogie Woogie writes the mark itself until its first level has begun.
TEST(NewGameMark, ABrandNewGameOfEachGalleryIsReadQuietly) {
  for (const GalleryType gallery :
       {GalleryType::TheStyle, GalleryType::ZeduzeDuraru, GalleryType::DarIrovUved,
        GalleryType::RedTree, GalleryType::Suprematism}) {
    SCOPED_TRACE(ToString(gallery));
    // Made inside the loop, so that each gallery starts with a driver of its own and the last one
    // is gone before the next begins.
    MuseumDriver game;
    game.Enter(gallery);
    MuseumDriver::Manager().Save(true);
    game.Relaunch();
    game.Enter(gallery);
    game.RunFor(1);
    EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
    // A new game stands at -1 or 0, depending on whether the gallery writes the mark or opens its
    // first level at once.
    EXPECT_LE(GameManager::Instance()->ActiveMiniGame()->GetUnlockedLevelIndex(), 0);
  }
  MuseumDriver game;
  // Blank records and default indices do not amount to a game begun, however many records there
  // are. The save is passed over without a report, and the seed 9 must not come back.
  SaveGalleryProgress(GalleryType::ZeduzeDuraru,
                      {.gameSeed = 9, .paintings = std::vector<PaintingData>(kRecords)});
  Service<SaveLibrary>().Commit();
  game.Enter(GalleryType::ZeduzeDuraru);
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
  EXPECT_NE(GameManager::Instance()->ActiveMiniGame()->GameSeed(), 9) << "a new game";
}

}  // namespace
}  // namespace vlmr
