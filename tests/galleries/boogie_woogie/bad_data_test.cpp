// A level table that names what the gallery does not have is reported when the gallery opens, and
// the level is played without it. A table without levels leaves the save as it was.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "tests/galleries/boogie_woogie/boogie_woogie_player.h"
#include "tests/galleries/boogie_woogie/test_boards.h"
#include "tests/support/data_change.h"

namespace vlmr::ZeduzeDuraru {
namespace {

using testing::ElementsAre;

// Each object in the array becomes one entry, in order, so its position is the number that the
// expected messages quote as CustomData[n].
std::vector<CustomDataEntry> Entries(const char* json) {
  return FromJson<std::vector<CustomDataEntry>>(Json::Parse(json));
}

// One slip and the whole message it must give. The index serves twice: it picks the row that is
// spoilt, and it is the level that is then played.
struct BadName {
  int level;
  // Gets the whole tables as well as the row, since a slip may lie outside the levels, as the
  // erased default palette does.
  std::function<void(BWTables&, BwDetails&)> spoil;
  std::string error;
  // Set where the unknown name is a palette's, so that the board's colours are compared with those
  // of the default palette.
  bool inDayColours = false;
};

// Each case has a game of its own. The case's level must not be the last one, as the test ends by
// expecting the index after it.
TEST(BoogieWoogieBadData, AnUnknownNameIsReportedWhereItStandsAndTheLevelStillOpens) {
  const BadName cases[] = {
      {9,
       [](BWTables&, BwDetails& level) {
         level.CustomData =
             Entries(R"([{"OverwriteColorPaletteAction": {"ColorPalette": "Rian"}}])");
       },
       "levels/boogie_woogie.json: levels[9].CustomData[0].OverwriteColorPaletteAction."
       "ColorPalette: expected one of Dawn, Day, Dusk, Night, Rain, found \"Rian\"; the level "
       "plays in the colours of Day",
       true},
      {0, [](BWTables&, BwDetails& level) { level.PreLevelCommands = {"Intor"}; },
       "levels/boogie_woogie.json: levels[0].PreLevelCommands[0]: expected one of Ending, Intro, "
       "found \"Intor\""},
      {2, [](BWTables&, BwDetails& level) { level.PostLevelCommands = {"Finale"}; },
       "levels/boogie_woogie.json: levels[2].PostLevelCommands[0]: expected one of Ending, Intro, "
       "found \"Finale\""},
      {1,
       [](BWTables&, BwDetails& level) {
         // The valid entry in front puts the bad one at index 1, so the message has to count the
         // entry's place in the list and not the bad entries alone.
         level.CustomData = Entries(R"([{"SkipTweenOutAndInEndOfLevel": {}},
                                        {"PlaySequenceOnTargetFill": {"SequenceTemplate": "Nots"}}])");
       },
       "levels/boogie_woogie.json: levels[1].CustomData[1].PlaySequenceOnTargetFill."
       "SequenceTemplate: expected one of Notes, found \"Nots\""},
      {1, [](BWTables& tables, BwDetails&) { tables.palettes.erase(kDefaultPalette); },
       "settings/boogie_woogie/palettes.json: expected a palette named \"Day\", for the levels "
       "that name none"},
  };
  for (const BadName& bad : cases) {
    SCOPED_TRACE(bad.error);
    // The tables are spoilt before the game starts, so the gallery meets the bad name when it
    // opens.
    MuseumDriver game({.frameTime = 1.0f / 30, .beforeStart = [&bad] {
                         BWTables& tables = Asset<BWTables>("Spoilt");
                         bad.spoil(tables, tables.levelData.levels.at(bad.level));
                       }});
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::ZeduzeDuraru);
    BoogieWoogiePlayer player(game);
    // Exactly one error may have been logged: a second report of the same slip would fail here as
    // well.
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(bad.error));

    player.Manager().GoToLevel(bad.level);
    player.AwaitLevel();
    ASSERT_EQ(player.Manager().State(), LevelState::Playing);
    if (bad.inDayColours) {
      EXPECT_EQ(player.Board().LevelSetupData().ColorPalette->TileColors,
                BWTables::Instance().palettes.at(kDefaultPalette).TileColors);
    }
    player.Solve();
    player.LeaveSolvedLevel();
    // Moving on to the next level shows that the slip hinders neither solving the level nor
    // leaving it.
    EXPECT_EQ(player.Manager().CurrentLevelIndex(), bad.level + 1);
  }
}

TEST(BoogieWoogieBadData, WithoutLevelsTheSaveIsNeitherReadNorWrittenOver) {
  // The driver comes before the save, because the file's path is made from the game's data folder.
  MuseumDriver game({.beforeStart = [] { Asset<BWTables>("Spoilt").levelData.levels.clear(); }});
  const std::string file = (std::filesystem::path(game.Folders().data) /
                            *GameManager::GetSavePath(GalleryType::ZeduzeDuraru))
                               .string();
  // Compared as text at the end, so even a rewrite with the same values but other spacing or order
  // would fail.
  const std::string saved =
      R"({"ZeduzeDuraruGameSeed":5,"ZeduzeDuraruCurrentLevelIndex":5,"ZeduzeDuraruUnlockedLevelIndex":6,)"
      R"("ZeduzeDuraruPaintingData":[{"Score":-1,"GalleryContainerIndex":1}]})";
  ASSERT_TRUE(ReplaceFile(file, saved));
  game.Enter(GalleryType::ZeduzeDuraru);
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(testing::HasSubstr("back to the front desk")));
  // An outright save, a change of gallery and a quit all come before the comparison, and none of
  // them may touch the file.
  MuseumDriver::Manager().Save(true);
  game.Enter(GalleryType::FrontDesk);
  game.Quit();
  EXPECT_EQ(ReadFile(file), saved);
}

TEST(BoogieWoogieBadData, AMisspeltKindOfCustomDataCostsThatEntryAndTheProgressStays) {
  // Swaps two letters in the key that names the kind of entry. Just one message is expected below,
  // so the change must spoil a single entry.
  const DataChange change{BWLevelData::kFile, R"("SkipTweenOutAndInEndOfLevel")",
                          R"("SkipTweenOutAndInEndOfLevle")"};
  // Declared before the driver, so that the changed file is there when the game starts. Locals are
  // destroyed in reverse, so it also outlasts the game.
  const DataFileStandIn standIn = change.StandIn();
  MuseumDriver game;
  const std::string file = (std::filesystem::path(game.Folders().data) /
                            *GameManager::GetSavePath(GalleryType::ZeduzeDuraru))
                               .string();
  ASSERT_TRUE(ReplaceFile(file, R"({"ZeduzeDuraruGameSeed": 5, "ZeduzeDuraruCurrentLevelIndex": 5,
                                    "ZeduzeDuraruUnlockedLevelIndex": 6,
                                    "ZeduzeDuraruPaintingData": []})"));
  game.Enter(GalleryType::ZeduzeDuraru);
  // The pattern must match the whole message. It leaves open the level, the entry and the kinds in
  // the middle of the list, so that edits to the table do not break the test.
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre(testing::MatchesRegex(
          R"(levels/boogie_woogie\.json: levels\[[0-9]+\]\.CustomData\[[0-9]+\]: expected a )"
          R"(kind of custom data, one of OverwriteColorPaletteAction, .*)"
          R"(SkipTweenOutAndInEndOfLevel, SkipLevelGenerationCommand, found )"
          R"("SkipTweenOutAndInEndOfLevle"; left out)")));
  BoogieWoogiePlayer player(game);
  // The entry goes but its level stays. Were the level dropped too, the indices in the save would
  // point at other levels.
  EXPECT_EQ(player.Manager().NrOfLevels(), 32);
  EXPECT_EQ(player.Manager().CurrentLevelIndex(), 5);
  EXPECT_EQ(player.Manager().GetUnlockedLevelIndex(), 6);

  game.Enter(GalleryType::FrontDesk);
  game.Quit();
  const Json saved = Json::Parse(ReadFile(file));
  EXPECT_EQ(*saved.Find("ZeduzeDuraruGameSeed"), Json(std::int64_t{5}));
  EXPECT_EQ(*saved.Find("ZeduzeDuraruUnlockedLevelIndex"), Json(std::int64_t{6}));
}

// Told as the file is read, at its place as written; the level plays without it, and as it did
// before.
TEST(BoogieWoogieBadData, AnIndexBeyondWhatItIndexesIsLeftOutAsTheFileIsRead) {
  // A change to the text of the level file, with the messages it must give in their order.
  struct LastLevelSlip {
    DataChange change;
    std::vector<std::string> errors;
  };
  constexpr auto kMove =
      "levels/boogie_woogie.json: levels[31].CustomData[1]."
      "MoveCrossingToEntranceOnTargetFilledCommand.";
  // With 6 full lanes of two ends each, the entrances run from 0 to 11, so 7 is valid and 700 is
  // not. In the last slip the 3 column lanes are lost: the other 3 have only entrances 0 to 5, and
  // the 7 that the file still names is out of reach.
  const LastLevelSlip slips[] = {
      {{BWLevelData::kFile, R"("EntranceToMoveTo": 7)", R"("EntranceToMoveTo": 700)"},
       {std::string(kMove) +
        "EntranceToMoveTo: expected an entrance from 0 to 11, the ends of the level's 6 full "
        "lanes, found 700; levels[31].CustomData[1] is left out"}},
      // Each kind of the list is one state: one that names several is left out, and the others
      // move.
      {{BWLevelData::kFile, R"("CrossingTypesToMove": ["BoogieTarget"], "SecondsPerTile": 0.11)",
        R"("CrossingTypesToMove": [5, "BounceBlock|Tunnel", "BoogieTarget"], "SecondsPerTile": )"
        "0.11"},
       {std::string(kMove) + "CrossingTypesToMove[0]: expected a text, found 5; left out",
        std::string(kMove) +
            "CrossingTypesToMove[1]: expected one tile state, such as BounceBlock or "
            "BoogieTarget, not several, found \"BounceBlock|Tunnel\"; left out"}},

      // The columns' lanes fall back to none: the move to an entrance that the rows' lanes do
      // not reach is no slip of its own, and the pieces stay where they are.
      {{BWLevelData::kFile,
        R"("verFullLaneCount": 3,
      "nrOfSquaresMinMax": [9, 9],
      "CrossingDataOverwrite": {
        "48": "CounterClockWiseBlock", "52": "ClockWiseBlock")",
        R"("verFullLaneCount": true,
      "nrOfSquaresMinMax": [9, 9],
      "CrossingDataOverwrite": {
        "48": "CounterClockWiseBlock", "52": "ClockWiseBlock")"},
       {"levels/boogie_woogie.json: levels[31].verFullLaneCount: expected a whole number, found "
        "true; kept its default"}},
  };
  // Read while no change is in place: this is the untouched level that the changed one is compared
  // with further down.
  const BwDetails last = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(31);
  for (const LastLevelSlip& slip : slips) {
    SCOPED_TRACE(slip.change.to);
    const DataFileStandIn standIn = slip.change.StandIn();
    MuseumDriver game({.frameTime = 1.0f / 30});
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::ZeduzeDuraru);
    // Compares the number and the order of the messages too.
    EXPECT_EQ(game.Log().TakeErrors(), slip.errors);
    BoogieWoogiePlayer player(game);
    player.Manager().GoToLevel(31);
    player.AwaitLevel();
    player.Solve();
    player.LeaveSolvedLevel();
    // Level 31 is the last, so leaving it completes the gallery where other levels would open the
    // next.
    EXPECT_EQ(player.Manager().State(), LevelState::Completed);
    // The messages from reading were taken above, so this covers play alone: what was left out
    // must not be reported again when the level runs.
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
  }
  {
    // Of the three kinds in this slip two are left out. What remains is BoogieTarget alone, which
    // is the list as the file has it unchanged, so both moves must dump to the same text.
    const DataFileStandIn standIn = slips[1].change.StandIn();
    const BwDetails read = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(31);
    using Move = MoveCrossingToEntranceOnTargetFilledCommand;
    ASSERT_TRUE(read.FirstCustomData<Move>());
    EXPECT_EQ(ToJson(*read.FirstCustomData<Move>()).Dump(),
              ToJson(*last.FirstCustomData<Move>()).Dump());
    // Here only items within the entry are dropped, whereas the first slip costs the entry itself.
    EXPECT_EQ(read.CustomData.size(), last.CustomData.size());
  }
  // Adds one key beyond the grid and one below zero next to a valid one, which has to survive.
  const DataChange change{BWLevelData::kFile, R"({"60": "ClockWiseBlock"})",
                          R"({"60": "ClockWiseBlock", "999": "BounceBlock", "-1": "Tunnel"})"};
  const BwDetails before = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(2);
  const DataFileStandIn standIn = change.StandIn();
  const BwDetails after = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(2);
  ASSERT_TRUE(after.CrossingDataOverwrite);
  EXPECT_EQ(after.CrossingDataOverwrite->m_CrossingData,
            before.CrossingDataOverwrite->m_CrossingData);
  const BlockColors colors = LoadData<BlockColors>(BlockColors::kFile);
  Random random;
  LevelGenerator generator(random, colors);
  // Both boards are built from the same seed and index, so the pictures differ only if the dropped
  // keys left a trace in the level or one build affected the other.
  EXPECT_EQ(Picture(generator.Generate(after, after.SeedFor(0, 2), 2)),
            Picture(generator.Generate(before, before.SeedFor(0, 2), 2)));
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
