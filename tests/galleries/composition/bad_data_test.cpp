// Interludes that the level table or the scene names and the interludes file lacks are reported
// when the gallery opens, and passed over.
#include <gmock/gmock.h>

#include "engine/storage/data_file.h"
#include "galleries/composition/scene/interludes.h"
#include "shell/menus/gallery_menu_ui.h"
#include "tests/galleries/composition/composition_player.h"
#include "tests/support/data_change.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::ElementsAre;

// What the interludes file holds, beginning with the chapters.
constexpr auto kExpected = ": expected one of Chapter1, Chapter10, ";

// One slip in the level table. A report must start with error and end with found, which leaves the
// long list of valid names between them unchecked.
struct BadName {
  int level;
  std::function<void(CompRGBPuzzleSetupData&)> spoil;
  std::string error;  // Its start.
  std::string found;  // Its end, from what was found.
};

TEST(CompositionBadData, AnUnknownInterludeIsReportedWhereItStandsAndTheLevelStillPlays) {
  // The first case overwrites the mention of Chapter1 in level 0, so that chapter is left unnamed
  // and the report closes with a hint at it.
  const BadName cases[] = {
      {0, [](CompRGBPuzzleSetupData& level) { level.PreLevelCommands = {"Chaptre1"}; },
       std::string("levels/composition.json: Levels[0].PreLevelCommands[0]") + kExpected,
       // With the interlude that may have been meant.
       "\"Chaptre1\" (levels/composition_interludes.json's Chapter1 is named by no level)"},
      {1,
       [](CompRGBPuzzleSetupData& level) {
         // The correct name keeps index 0, so the path must say [1]. SayingCurves is still named
         // by a level, so the report ends at the quoted word with no hint.
         level.PostLevelCommands = {"SayingCurves", "SayingCurvs"};
       },
       std::string("levels/composition.json: Levels[1].PostLevelCommands[1]") + kExpected,
       "\"SayingCurvs\""},
  };
  for (const BadName& bad : cases) {
    SCOPED_TRACE(bad.error);
    MuseumDriver game({.frameTime = 1.0f / 30, .beforeStart = [&bad] {
                         auto& table = Asset<CompRGBLevelData>("Spoilt");
                         // The real table has to be read in first: spoil edits a row picked with
                         // at(), which throws while Levels is still empty.
                         ReadDataJson(CompRGBLevelData::kFile,
                                      [&table](const Json& json, Reading& reading) {
                                        ReadJson(json, table, reading);
                                      });
                         bad.spoil(table.Levels.at(bad.level));
                       }});
    CompositionPlayer player(game);
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    // A single matcher in ElementsAre also demands that there is exactly one error.
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre(testing::AllOf(testing::StartsWith(bad.error),
                                           testing::EndsWith(", found " + bad.found))));

    // Case 0 has its unknown name before the level, so PlayLevel must get past it; case 1 has it
    // after the level, so ReachLevel must. An interlude that blocked the way would make the player
    // throw after 200 taps. Arriving at the next index shows that the name was passed over.
    player.Manager().GoToLevel(bad.level);
    player.PlayLevel();
    player.ReachLevel();
    EXPECT_EQ(player.Manager().CurrentLevelIndex(), bad.level + 1);
  }
}

TEST(CompositionBadData, WithoutTheStudioAndTheEndingTheGameEndsOnTheWall) {
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.Enter(GalleryType::TheStyle);
  ZandrelManager& manager = CompositionPlayer::Manager();
  // Erased once the gallery is open, so the check made on entering still found both, and the two
  // errors below come from the direct call alone.
  manager.commands.erase("Studio");
  manager.commands.erase("Ending");
  CompRGBLevelData table;
  // The empty table names no interlude. What remains to be reported is the two that are required
  // by name, and every entry still held is listed as named by no level.
  CheckInterludeNames(table, manager.commands);
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre(
          testing::MatchesRegex(
              "levels/composition_interludes.json: Studio: expected an interlude "
              "named \"Studio\", found only Chapter1, Chapter10, .*, StoryTree, StudioInvitation "
              "\\(levels/composition_interludes.json's Chapter1, .* are named by no level\\)"),
          testing::MatchesRegex(
              "levels/composition_interludes.json: Stories: expected an interlude "
              "named \"Ending\", found only Chapter1, .*, StoryTree, StudioInvitation "
              "\\(levels/composition_interludes.json's Chapter1, .* are named by no level\\)")));

  // Completion is announced directly instead of playing to the end. With neither interlude left to
  // show, the gallery menu must be open within two seconds, or 60 frames.
  manager.onGameCompleted.Emit();
  game.RunFor(2);
  EXPECT_TRUE(game.Find<GalleryMenuUI>().IsOpen());
}

// One report, where the studio is asked for, with the key that may have been meant.
TEST(CompositionBadData, AMisspeltKeyOfTheInterludesCostsThatEntryAlone) {
  // The closing quote and colon confine the change to the key itself; StudioInvitation, which
  // begins alike, is not touched.
  const DataChange change{kInterludesFile, R"("Studio":)", R"("Studoi":)"};
  // Declared before the game, so it is in place while the gallery opens and is destroyed only
  // after the game.
  const DataFileStandIn standIn = change.StandIn();
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.Enter(GalleryType::TheStyle);
  // MatchesRegex must match the whole message. Neither Studio nor Studoi stands between StoryTree
  // and StudioInvitation, since an unknown key adds no interlude to the list.
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(testing::MatchesRegex(
                  R"(levels/composition\.json: Levels\[15\]\.PostLevelCommands\[2\]: )"
                  R"(expected one of Chapter1, Chapter10, .*, StoryTree, StudioInvitation, )"
                  R"(found "Studio" \(levels/composition_interludes\.json's Studoi is an unknown )"
                  R"(key\))")));
  const ZandrelManager& manager = CompositionPlayer::Manager();
  EXPECT_FALSE(manager.commands.contains("Studio"));
  for (const char* name : {"Chapter1", "Chapter6", "Ending"}) {
    EXPECT_TRUE(manager.commands.contains(name)) << name;
  }
}

// Unlike the studio's fixed key, a story's key is a free name: StoryTarm is loaded as an
// interlude, appears in the list of valid names, and is hinted at as named by no level.
TEST(CompositionBadData, AMisspeltStoryIsReportedWithWhatTheFileHolds) {
  const DataChange change{kInterludesFile, R"("StoryTram":)", R"("StoryTarm":)"};
  const DataFileStandIn standIn = change.StandIn();
  MuseumDriver game({.frameTime = 1.0f / 30});
  game.Enter(GalleryType::TheStyle);
  EXPECT_THAT(game.Log().TakeErrors(),
              ElementsAre(testing::MatchesRegex(
                  R"(levels/composition\.json: Levels\[[0-9]+\]\.PostLevelCommands\[0\]: )"
                  R"(expected one of Chapter1, Chapter10, .*, StoryTarm, StoryTree, Studio, )"
                  R"(StudioInvitation, found "StoryTram" \(levels/composition_interludes\.json's )"
                  R"(StoryTarm is named by no level\))")));
}

// Two letters turned round, as a hand slips.
std::string Misspelt(std::string name) {
  // The name needs at least two characters, or last - 1 falls outside it.
  const std::size_t last = name.size() - 1;
  // Swapping equal letters would change nothing, so StoryTree becomes StoryTreex, while Studio
  // becomes Studoi.
  if (name[last] == name[last - 1]) return name + "x";
  std::swap(name[last], name[last - 1]);
  return name;
}

// One slip, one report: each name of an interlude misspelt in turn, in the interludes file and in
// the level table, is told once, where it is asked for, with the name as written in the other.
TEST(CompositionBadData, EachInterludeNameMisspeltInEitherFileIsToldOnce) {
  // The names come from the file itself, so new chapters and stories are covered without a change
  // here. Both groups must exist as objects, because the result of the lookup is dereferenced
  // unchecked.
  const Json interludes = Json::Parse(ReadDataText(kInterludesFile).value());
  std::vector<std::string> names = {"Studio"};
  for (const char* group : {"Chapters", "Stories"}) {
    for (const Json::Member& member : *interludes.Find(group)->If<Json::Object>()) {
      names.push_back(member.key);
    }
  }
  // Keeps the loop below from passing with little or nothing to go through.
  ASSERT_GT(names.size(), 30);
  const std::string table = ReadDataText(CompRGBLevelData::kFile).value();
  for (const std::string& name : names) {
    const std::string slip = Misspelt(name);
    std::vector<DataChange> changes = {{kInterludesFile, '"' + name + "\":", '"' + slip + "\":"}};
    // A name the table lacks is misspelt in the interludes file only. With both quotes in the
    // search, "Chapter1" is not found inside "Chapter10".
    if (table.find('"' + name + '"') != std::string::npos) {
      changes.push_back({CompRGBLevelData::kFile, '"' + name + '"', '"' + slip + '"'});
    }
    for (const DataChange& change : changes) {
      SCOPED_TRACE(change.file + ": " + change.to);
      const DataFileStandIn standIn = change.StandIn();
      MuseumDriver game({.frameTime = 1.0f / 30});
      game.Enter(GalleryType::TheStyle);
      const std::vector<std::string> errors = game.Log().TakeErrors();
      // Stops the test here, since errors[0] is read below.
      ASSERT_EQ(errors.size(), 1) << testing::PrintToString(errors);
      const bool inTheTable = change.file == CompRGBLevelData::kFile;
      // The report quotes the name as it was asked for: the slip if the table was changed, the
      // right name if the interludes file was.
      EXPECT_THAT(errors[0], testing::HasSubstr(Json(inTheTable ? slip : name).Dump()));
      // The studio is a key of its own, the others are names of chapters and stories.
      const std::string other = inTheTable         ? name + " is named by no level"
                                : name == "Studio" ? slip + " is an unknown key"
                                                   : slip + " is named by no level";
      // The hint gives the entry left over in the interludes file. For Chapter1, a slip in the
      // table leaves Chapter1 unnamed, and a slip in the interludes file leaves Chapte1r.
      EXPECT_THAT(errors[0], testing::HasSubstr(fmt::format("{}'s {}", kInterludesFile, other)));
    }
  }
}

TEST(CompositionBadData, AfterTheGalleryOpensWarningsAndErrorsStillReachStandardError) {
  {
    // The inner block destroys the game before the capture starts.
    MuseumDriver game({.frameTime = 1.0f / 30});
    game.Enter(GalleryType::TheStyle);
  }
  // With the game gone, nothing listens in place of standard error.
  if (std::getenv("VLMR_LOG")) GTEST_SKIP() << "VLMR_LOG asks for everything";
  testing::internal::CaptureStderr();
  LogInfo("a painting was generated");
  LogWarning("a term is missing");
  LogError("a save could not be written");
  // The comparison is exact, so the info line must not appear.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: a term is missing\nerror: a save could not be written\n");
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
