/*
 * Checks that a fault in a data file reaches the error log under the file's name and, where one is
 * known, with its place inside the file. Each test opens a LogCapture before it reads or checks
 * anything, then compares the captured errors with whole messages. The last test hands the places
 * noted by a load on to the later check of names.
 */
#include "engine/storage/data_file.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

TEST(DataFile, ABadOrMissingFileIsReportedByName) {
  const LogCapture log;
  // The optional stays empty after a failure, while LoadData answers a default value, 0 for an
  // int. Both leave one line in the log.
  EXPECT_FALSE(TryLoadData<int>("terms/languages.json"));
  EXPECT_EQ(LoadData<int>("nowhere.json"), 0);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(
                                "terms/languages.json: expected a whole number, found a list of 2",
                                "nowhere.json: No such file or directory"));
}

TEST(DataFile, AMendIsReportedOnlyWhenTheFileIsReadWithIt) {
  const LogCapture log;
  const auto read = [](std::string text) {
    const DataFileStandIn standIn("levels/a.json", std::move(text));
    return ReadDataJson("levels/a.json", [](const Json&, Reading&) {});
  };
  EXPECT_TRUE(read(R"({"a": 1 "b": 2})"));
  // The same comma is missing, but the string left open cannot be mended, so the log holds the
  // first fault alone, at column 9, and no word of a comma.
  EXPECT_FALSE(read(R"({"a": 1 "b": "open})"));
  const std::string fault =
      "levels/a.json: parse error at line 1, column 9: syntax error while "
      "parsing object - unexpected string literal; expected '}'";
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(fault + R"(; read as if "," stood at line 1, column 9)", fault));
}

TEST(DataFile, ANameThatNothingAnswersIsReportedAtItsPlaceAndLeftOut) {
  const LogCapture log;
  const std::map<std::string, int> commands{{"Intro", 1}, {"Ending", 2}};
  std::vector<std::string> names{"Intro", "Intor", "Ending"};
  // No places are noted here, so an entry's own index is told: "Intor" is entry 1.
  PlacesAsWritten places;
  KeepKnownDataNames("levels/a.json", places, "levels[2].PreLevelCommands", names, commands);
  EXPECT_THAT(names, testing::ElementsAre("Intro", "Ending"));
  EXPECT_FALSE(IsKnownDataName("levels/a.json", "Studio", "Stuido", commands, "a studio"));
  EXPECT_FALSE(IsKnownDataName("levels/a.json", "Music", "Piano", std::map<std::string, int>()));
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("levels/a.json: levels[2].PreLevelCommands[1]: expected one of "
                                   "Ending, Intro, found \"Intor\"",
                                   "levels/a.json: Studio: expected a studio, found \"Stuido\"",
                                   "levels/a.json: Music: expected no name, as none is known, "
                                   "found \"Piano\""));
}

// A table as a gallery's, whose names are checked once the scene offers what they stand for.
struct CommandRow {
  std::vector<std::string> Commands;
  VLMR_FIELDS(Commands)
  void Validate() const { Require(Commands.size() <= 3, "Commands", "at most 3"); }
};
struct CommandTable {
  std::vector<CommandRow> levels;
  // placesAsWritten is no key of the file: the load fills it beside the fields.
  VLMR_FIELDS(levels)
  PlacesAsWritten placesAsWritten;
};

TEST(DataFile, ANameIsToldAtItsPlaceInTheFileThoughItemsBeforeItWereLeftOut) {
  const LogCapture log;
  // Row 0 loses 5 and {}, which leaves three names that stood at 1, 2 and 4. Row 1 loses 5 and
  // still has four names, one more than Validate allows, so its list goes back to the empty
  // default.
  const DataFileStandIn standIn("levels/a.json", R"({"levels": [
      {"Commands": [5, "Intor", "Intro", {}, "Endign"]},
      {"Commands": [5, "Intro", "Intro", "Intro", "Intro"]}]})");
  std::optional<CommandTable> table = TryLoadData<CommandTable>("levels/a.json");
  ASSERT_TRUE(table);
  const std::map<std::string, int> commands{{"Intro", 1}, {"Ending", 2}};
  PlacesAsWritten& places = table->placesAsWritten;
  KeepKnownDataNames("levels/a.json", places, "levels[0].Commands", table->levels[0].Commands,
                     commands);
  EXPECT_THAT(table->levels[0].Commands, testing::ElementsAre("Intro"));
  // A superset, as the load logs problems of its own before the names are checked.
  EXPECT_THAT(log.Errors(), testing::IsSupersetOf({
                                "levels/a.json: levels[0].Commands[1]: expected one of Ending, "
                                "Intro, found \"Intor\"",
                                "levels/a.json: levels[0].Commands[4]: expected one of Ending, "
                                "Intro, found \"Endign\"",
                            }));
  // What is left keeps its place after the check, and a list that took its default has none of
  // the list that it replaced.
  EXPECT_EQ(places.Item("levels[0].Commands", 0), "levels[0].Commands[2]");
  // A place kept from the replaced list would give 1 here, where the first "Intro" stood.
  EXPECT_EQ(places.Item("levels[1].Commands", 0), "levels[1].Commands[0]");
}

}  // namespace
}  // namespace vlmr
