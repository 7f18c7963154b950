// One slip in one file of data/ at a time, read by the game's own loaders: it is reported with the
// file and its place, it costs only the entry it is in, and the game plays on.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/folders.h"
#include "engine/localisation/localization.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "galleries/city_grid/rules/level_data.h"
#include "galleries/composition/rules/level_data.h"
#include "shell/dialogue/dialogue_runner.h"
#include "tests/galleries/red_tree/red_tree_player.h"
#include "tests/support/data_change.h"
#include "tests/support/museum_driver.h"

namespace vlmr {
namespace {

using testing::HasSubstr;

struct Slip {
  DataChange change;
  GalleryType where;
  // Each in turn contains its text, the last as often as it comes.
  std::vector<std::string> errors;
  std::function<void(MuseumDriver&)> check;
  // The file that the first report names, when it is not the changed one.
  std::string toldIn = change.file;
};

int Levels() { return MuseumDriver::Manager().ActiveMiniGame()->NrOfLevels(); }

// The check of a slip that costs no level of the gallery's table.
std::function<void(MuseumDriver&)> HasLevels(int count) {
  return [count](MuseumDriver&) { EXPECT_EQ(Levels(), count); };
}

// In French, every term of a French file reads as the file gives it, but for the one changed.
void ExpectEveryTermInFrench(const std::string& file, std::string_view changed,
                             std::string_view reads) {
  const Json given = Json::Parse(ReadFile(DataPath(file)));
  Localization& terms = Service<Localization>();
  terms.SetLanguage("fr");
  for (const auto& [term, text] : *given.If<Json::Object>()) {
    EXPECT_EQ(terms.Find(term), term == changed ? reads : *text.If<std::string>()) << term;
  }
}

// A tree grows from a stroke, and the jury judges it.
void GrowsATree(MuseumDriver& game) {
  RedTree::Player player(game);
  player.Draw();
  player.AwaitVerdict();
}

// A number of the Red Tree's growth, far beyond what a frame or the memory holds.
Slip GrowthBeyond(const std::string& key, int shipped, const std::string& range) {
  return {{"settings/red_tree_growth.json", fmt::format(R"("{}": {},)", key, shipped),
           fmt::format(R"("{}": 2000000000,)", key)},
          GalleryType::RedTree,
          {fmt::format("{}: expected a number from {}, found 2000000000; kept its default", key,
                       range)},
          GrowsATree};
}

void ExpectOnlyItCosts(const Slip& slip) {
  SCOPED_TRACE(slip.change.file + ": " + slip.change.to);
  const DataFileStandIn standIn = slip.change.StandIn();
  MuseumDriver game;
  game.Enter(slip.where);
  ASSERT_TRUE(MuseumDriver::IsIn(slip.where));
  const std::vector<std::string> errors = game.Log().TakeErrors();
  ASSERT_GE(errors.size(), slip.errors.size()) << testing::PrintToString(errors);
  EXPECT_THAT(errors.front(), testing::StartsWith(slip.toldIn + ": "));
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_THAT(errors[i], HasSubstr(slip.errors[std::min(i, slip.errors.size() - 1)]));
  }
  slip.check(game);
  game.RunFor(2);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty()) << "playing on";
}

TEST(BadData, OneSlipInAFileCostsOnlyTheEntryItIsIn) {
  const Slip slips[] = {
      {{"levels/composition.json", R"({"Cols": 4, "Rows": 4,)", R"({"Cols": "4", "Rows": 4,)"},
       GalleryType::TheStyle,
       // One report, in the words of what became of it: the field's default fails the row.
       {R"(Levels[1].Cols: expected a whole number, found "4"; Levels[1] is read as a copy of )"
        "row 0"},
       HasLevels(56)},
      {{"levels/composition.json", R"("Moves": ["Down", "Right"])",
        R"("Moves": ["Down", "Rihgt"])"},
       GalleryType::TheStyle,
       {R"(Levels[1].Moves[1]: expected a line move (Right, Down, LeftRight, UpDown) or a colour )"
        R"(of GameColors, with or without Around, found "Rihgt"; left out)"},
       HasLevels(56)},
      // Told at its place in the file, though an item before it was left out.
      {{"levels/composition.json", R"("Moves": ["Down", "Right"])",
        R"("Moves": ["Down", 5, "Rihgt"])"},
       GalleryType::TheStyle,
       {"Levels[1].Moves[1]: expected a text, found 5; left out",
        R"(Levels[1].Moves[2]: expected a line move (Right, Down, LeftRight, UpDown) or a colour )"
        R"(of GameColors, with or without Around, found "Rihgt"; left out)"},
       HasLevels(56)},
      // A name that a later check refuses is told at its place in the file, though an item
      // before it was left out as it was read.
      {{"levels/composition.json", R"("StudioInvitation", "Studio"])",
        R"(5, "StudioInvitatoin", "Studio"])"},
       GalleryType::TheStyle,
       {"Levels[15].PostLevelCommands[1]: expected a text, found 5; left out",
        "Levels[15].PostLevelCommands[2]: expected one of Chapter1, Chapter10, "},
       HasLevels(56)},
      {{"levels/city_grid.json", R"("PostLevelEvents": ["Finale"])",
        R"("PostLevelEvents": [5, "Finalle"])"},
       GalleryType::DarIrovUved,
       {"levels[25].PostLevelEvents[0]: expected a text, found 5; left out",
        R"(levels[25].PostLevelEvents[1]: expected one of Finale, found "Finalle")"},
       HasLevels(26)},
      {{"levels/boogie_woogie.json", R"("PreLevelCommands": ["Intro"])",
        R"("PreLevelCommands": [5, "Intor"])"},
       GalleryType::ZeduzeDuraru,
       {"levels[0].PreLevelCommands[0]: expected a text, found 5; left out",
        R"(levels[0].PreLevelCommands[1]: expected one of Ending, Intro, found "Intor")"},
       HasLevels(32)},
      {{"levels/boogie_woogie.json", R"("PostLevelCommands": ["Ending"])",
        R"("PostLevelCommands": [5, "Endign"])"},
       GalleryType::ZeduzeDuraru,
       {"levels[31].PostLevelCommands[0]: expected a text, found 5; left out",
        R"(levels[31].PostLevelCommands[1]: expected one of Ending, Intro, found "Endign")"},
       HasLevels(32)},
      {{"levels/boogie_woogie.json",
        R"("CustomData": [{"PlaySequenceOnTargetFill": {"SequenceTemplate": "Notes"}}])",
        R"("CustomData": [{"Bogus": {}}, )"
        R"({"PlaySequenceOnTargetFill": {"SequenceTemplate": "Nottes"}}])"},
       GalleryType::ZeduzeDuraru,
       {"levels[0].CustomData[0]: expected a kind of custom data, one of "
        "OverwriteColorPaletteAction, PlaySequenceOnTargetFill, "
        "MoveCrossingToEntranceOnTargetFilledCommand, SkipTweenOutAndInEndOfLevel, "
        R"(SkipLevelGenerationCommand, found "Bogus"; left out)",
        R"(levels[0].CustomData[1].PlaySequenceOnTargetFill.SequenceTemplate: expected one of )"
        R"(Notes, found "Nottes")"},
       HasLevels(32)},
      // A row read as a copy of its neighbour names what the neighbour names: that is told once,
      // at the neighbour's place, and dropped from both.
      {{"levels/composition.json",
        "\"StudioInvitation\", \"Studio\"]},\n\n  // 5. Neighbour colours.\n  {\"Cols\": 5,",
        "5, \"StudioInvitatoin\", \"Studio\"]},\n\n  // 5. Neighbour colours.\n  "
        "{\"Cols\": \"5\","},
       GalleryType::TheStyle,
       {"Levels[15].PostLevelCommands[1]: expected a text, found 5; left out",
        R"(Levels[16].Cols: expected a whole number, found "5"; Levels[16] is read as a copy of )"
        "row 15",
        "Levels[15].PostLevelCommands[2]: expected one of Chapter1, Chapter10, "},
       [](MuseumDriver&) {
         const auto& table = CompositionRedBlueYellow::CompRGBLevelData::Instance();
         EXPECT_EQ(Levels(), 56);
         EXPECT_EQ(table.Levels[16].PostLevelCommands, table.Levels[15].PostLevelCommands);
       }},
      {{"levels/city_grid.json", R"("RowsMinMax": [9, 29])", R"("RowsMinMax": [9, 29)"},
       GalleryType::DarIrovUved,
       {"unexpected ':'; expected ']'; read with \"],\" for the \",\" at line 14, column 23"},
       HasLevels(26)},
      {{"settings/boogie_woogie/palettes.json", R"("Road": "#E8AC18")", R"("Raod": "#E8AC18")"},
       GalleryType::ZeduzeDuraru,
       // One report for the slip, which costs the palette its colour of the road.
       {R"(Night.TileColors.Raod: expected the name of a tile state, found "Raod"; Night is left )"
        "out",
        // Each level that named it plays in the colours of day.
        R"(ColorPalette: expected one of Dawn, Day, Dusk, Rain, found "Night")"},
       HasLevels(32)},
      {{"levels/composition.json", R"({"Cols": 3, "Rows": 3,)", R"({"Cols": 3, "Rows": 300,)"},
       GalleryType::TheStyle,
       {"Levels[0].Rows: expected a number from 2 to 11, found 300; Levels[0] is read as a copy of "
        "row 1"},
       HasLevels(56)},
      {{"levels/city_grid.json", R"("Rows": 7,)", R"("Rows": 3001,)"},
       GalleryType::DarIrovUved,
       {"levels[0].Rows: expected a number from 2 to 51, found 3001; kept its default"},
       HasLevels(26)},
      // The key that is read, and then what became of its value.
      {{"levels/city_grid.json", R"("Rows": 7,)", R"("Rows": 3001, "Rows": 7,)"},
       GalleryType::DarIrovUved,
       {"levels[0].Rows: written twice, first 3001, then 7; the first is read",
        "levels[0].Rows: expected a number from 2 to 51, found 3001; kept its default"},
       HasLevels(26)},
      {{"levels/city_grid.json", R"("MaxCarsPerLane": 2})", R"("MaxCarsPerLane": 1000})"},
       GalleryType::DarIrovUved,
       {".CarScenarios[0].MaxCarsPerLane: expected a number from -1 to 132, found 1000; kept its "
        "default"},
       HasLevels(26)},
      // Its lane would fall back to that of the first scenario: it goes, and the others stay.
      {{"levels/city_grid.json",
        R"({"LaneType": "FigurativeLaneBlue", "Horizontal": true, "CarSpeed": 4,)",
        R"({"LaneType": true, "Horizontal": true, "CarSpeed": 4,)"},
       GalleryType::DarIrovUved,
       {"levels[8].CarScenarios[2].LaneType: expected a text, found true; "
        "levels[8].CarScenarios[2] is left out"},
       [](MuseumDriver& game) {
         using DarIrovUved::NYCityLevelData;
         const auto table = LoadData<NYCityLevelData>(NYCityLevelData::kFile);
         game.Log().TakeErrors();  // Told again as it is read again.
         EXPECT_EQ(Levels(), 26);
         EXPECT_THAT(table.levels[8].CarScenarios, testing::SizeIs(3));
       }},
      {{"levels/city_grid.json", R"("CarSpeed": 3,)", R"("CarSpeed": 1000,)"},
       GalleryType::DarIrovUved,
       {".CarScenarios[0].CarSpeed: expected a number from "
        "-340282346638528859811704183484516925440 to 59, found 1000; kept its "
        "default"},
       HasLevels(26)},
      {{"levels/city_grid.json", R"("ProgressStart": 0.2)", R"("ProgressStart": 20)"},
       GalleryType::DarIrovUved,
       {".LaneBuildingScenarios[0].ProgressStart: expected a number from 0 to 1, found 20; kept "
        "its default"},
       HasLevels(26)},
      {{"levels/boogie_woogie.json", R"("nrOfCells": [11, 11])", R"("nrOfCells": [4001, 11])"},
       GalleryType::ZeduzeDuraru,
       {"levels[0].nrOfCells: expected from 3 to 33 across and from 3 to 33 up, as many as leave "
        "each entrance's arrow room beside the next on a painting 5 x 5 wide, found a list of 2; "
        "kept its default"},
       HasLevels(32)},
      {{"levels/boogie_woogie.json", R"("nrOfCells": [11, 11])",
        R"("nrOfCells": [11, 11], "worldSize": [50, 50])"},
       GalleryType::ZeduzeDuraru,
       {"levels[0].worldSize: expected numbers from 0.45375 to 5.29, found [50,50]; kept its "
        "default"},
       HasLevels(32)},
      {{"levels/boogie_woogie.json", R"("ExtraMoves": 2)", R"("ExtraMoves": 2147483647)"},
       GalleryType::ZeduzeDuraru,
       {"levels[6].ExtraMoves: expected a number from -1 to 999, found 2147483647; kept its "
        "default"},
       HasLevels(32)},
      // An index is checked against what it indexes as the file is read.
      {{"levels/boogie_woogie.json", R"("EntranceToMoveTo": 7)", R"("EntranceToMoveTo": 700)"},
       GalleryType::ZeduzeDuraru,
       {"levels[31].CustomData[1].MoveCrossingToEntranceOnTargetFilledCommand.EntranceToMoveTo: "
        "expected an entrance from 0 to 11, the ends of the level's 6 full lanes, found 700; "
        "levels[31].CustomData[1] is left out"},
       HasLevels(32)},
      // An index is told at its place as written, though an entry before it was left out.
      {{"levels/boogie_woogie.json",
        "{\"OverwriteColorPaletteAction\": {\"ColorPalette\": \"Dawn\"}},\n        "
        "{\"MoveCrossingToEntranceOnTargetFilledCommand\": {\n            "
        "\"EntranceToMoveTo\": 7,",
        "{\"Bogus\": {}},\n        "
        "{\"MoveCrossingToEntranceOnTargetFilledCommand\": {\n            "
        "\"EntranceToMoveTo\": 700,"},
       GalleryType::ZeduzeDuraru,
       {"levels[31].CustomData[0]: expected a kind of custom data, one of ",
        "levels[31].CustomData[1].MoveCrossingToEntranceOnTargetFilledCommand.EntranceToMoveTo: "
        "expected an entrance from 0 to 11, the ends of the level's 6 full lanes, found 700; "
        "levels[31].CustomData[1] is left out"},
       [](MuseumDriver&) {
         // The entry that is left, for the checks that follow.
         const PlacesAsWritten& places =
             ZeduzeDuraru::BWTables::Instance().levelData.placesAsWritten;
         EXPECT_EQ(places.Item("levels[31].CustomData", 0), "levels[31].CustomData[2]");
       }},
      {{"levels/boogie_woogie.json", R"({"60": "ClockWiseBlock"})",
        R"({"60": "ClockWiseBlock", "999": "BounceBlock"})"},
       GalleryType::ZeduzeDuraru,
       {"levels[2].CrossingDataOverwrite.999: expected a cell index from 0 to 120, what a grid of "
        "11 x 11 holds, found 999; left out"},
       HasLevels(32)},
      // Which of the two names holds the slip cannot be known: the levels that ask are told,
      // with the palette that none of them names.
      {{"settings/boogie_woogie/palettes.json", R"("Night": {)", R"("Nihgt": {)"},
       GalleryType::ZeduzeDuraru,
       {R"(levels[20].CustomData[0].OverwriteColorPaletteAction.ColorPalette: expected one of )"
        R"(Dawn, Day, Dusk, Nihgt, Rain, found "Night"; it and levels[21], levels[22], )"
        "levels[23], levels[24], levels[25], levels[26], which name it too, play in the colours "
        "of Day (settings/boogie_woogie/palettes.json's Nihgt is named by no level)"},
       HasLevels(32),
       "levels/boogie_woogie.json"},
      {{"levels/boogie_woogie.json", R"("ColorPalette": "Dawn")", R"("ColorPalette": "Dawnn")",
        true},
       GalleryType::ZeduzeDuraru,
       {R"(levels[27].CustomData[0].OverwriteColorPaletteAction.ColorPalette: expected one of )"
        R"(Dawn, Day, Dusk, Night, Rain, found "Dawnn"; it and levels[28], levels[29], )"
        "levels[30], levels[31], which name it too, play in the colours of Day "
        "(settings/boogie_woogie/palettes.json's Dawn is named by no level)"},
       HasLevels(32)},
      // A copy of a level, as its neighbour's names are told at the neighbour's place, is not
      // among the levels that name a palette.
      {{"levels/boogie_woogie.json",
        "{\"ColorPalette\": \"Dawn\"}}]\n    },\n    // 28. Everything, with tails.\n    {\n"
        "      \"nrOfCells\": [17, 17], \"horFullLaneCount\": 4, \"verFullLaneCount\": 4,",
        "{\"ColorPalette\": \"Dawnn\"}}]\n    },\n    // 28. Everything, with tails.\n    {\n"
        "      \"nrOfCells\": [17, 17], \"horFullLaneCount\": \"4\", "
        "\"verFullLaneCount\": \"4\","},
       GalleryType::ZeduzeDuraru,
       {R"(levels[28].verFullLaneCount: expected a whole number, found "4"; levels[28] is read )"
        "as a copy of row 27",
        R"(levels[28].horFullLaneCount: expected a whole number, found "4"; levels[28] is read )"
        "as a copy of row 27",
        R"(levels[27].CustomData[0].OverwriteColorPaletteAction.ColorPalette: expected one of )"
        R"(Dawn, Day, Dusk, Night, Rain, found "Dawnn"; the level plays in the colours of Day)"},
       HasLevels(32)},
      {{"LevelData/treedata.json", R"("NrOfTrunkOffsprings": 4)", R"("NrOfTrunkOffsprings": 4000)"},
       GalleryType::RedTree,
       {"levelData[2].NrOfTrunkOffsprings: expected a number from 0 to 10, found 4000; kept its "
        "default"},
       [](MuseumDriver&) {}},
      {{"LevelData/treedata.json", R"("Category": "Sky")", R"("Category": "Skye")"},
       GalleryType::RedTree,
       {R"(levelData[1].Category: expected a category of levels/DrawAssignments.json, one of )"
        R"(Shapes, Sky, Animals, Things, Outdoors, Feelings, found "Skye"; kept its default, )"
        "Shapes (levels/DrawAssignments.json's Sky is named by no level)"},
       [](MuseumDriver& game) {
         game.RunFor(1);
         EXPECT_TRUE(MuseumDriver::IsIn(GalleryType::RedTree)) << "plays on";
       }},
      // And so is a copy's category.
      {{"LevelData/treedata.json",
        "\"Sky\", \"PaintingCount\": 3, \"NrOfTrunkOffsprings\": 3,\n"
        "     \"LeafOrigin\": {\"x\": 0, \"y\": 2, \"z\": 0}, \"LeafRadius\": {\"x\": 7.6, "
        "\"y\": 3.6}},\n"
        "    {\"Category\": \"Animals\", \"PaintingCount\": 4, \"NrOfTrunkOffsprings\": 4,\n"
        "     \"LeafOrigin\": {\"x\": 0, \"y\": 2, \"z\": 0}, \"LeafRadius\": {\"x\": 6.2, "
        "\"y\": 3.8}},",
        "\"Skye\", \"PaintingCount\": 3, \"NrOfTrunkOffsprings\": 3,\n"
        "     \"LeafOrigin\": {\"x\": 0, \"y\": 2, \"z\": 0}, \"LeafRadius\": {\"x\": 7.6, "
        "\"y\": 3.6}},\n"
        "    \"Animals\","},
       GalleryType::RedTree,
       {R"(levelData[2]: expected an object, found "Animals"; read as a copy of row 1)",
        R"(levelData[1].Category: expected a category of levels/DrawAssignments.json, one of )"
        R"(Shapes, Sky, Animals, Things, Outdoors, Feelings, found "Skye"; kept its default, )"
        "Shapes (levels/DrawAssignments.json's Sky, Animals are named by no level)"},
       [](MuseumDriver&) {}},
      {{"LevelData/treedata.json", R"("PaintingCount": 4)", R"("PaintingCount": 400)"},
       GalleryType::RedTree,
       {"levelData[2].PaintingCount: expected a number from 1 to 5, found 400; kept its default"},
       [](MuseumDriver&) {}},
      GrowthBeyond("MaxNrOfLeaves", 260, "1 to 800"),
      GrowthBeyond("MinNrOfLeaves", 220, "1 to 800"),
      GrowthBeyond("SubTrunkSearchLeafMaxTryCount", 30, "0 to 5000"),
      GrowthBeyond("GrowIterationsBeforeStop", 220, "1 to 500"),
      GrowthBeyond("MaxMillisecondsBeforeYield", 4, "1 to 10"),
      {{"settings/suprematism.json", R"("FrontColor")", R"("FrontColour")"},
       GalleryType::Suprematism,
       {"FrontColour: unknown key, expected one of"},
       [](MuseumDriver&) {}},
      {{"settings/suprematism.json", R"("FrontColor": "#17171A")",
        R"("FrontColour": "#17171A", "FrontColour": "#17171A")"},
       GalleryType::Suprematism,
       {"FrontColour: unknown key, written twice, expected one of"},
       [](MuseumDriver&) {}},
      // A bracket too many or too few: the table keeps its rows, and no entry takes the keys of
      // the next, or the file is lost.
      {{"levels/boogie_woogie.json", R"("CrossingDataOverwrite": {"60": "ClockWiseBlock"},)",
        R"("CrossingDataOverwrite": {"60": "ClockWiseBlock"}},)"},
       GalleryType::ZeduzeDuraru,
       {"parse error at line 28, column 20: syntax error while parsing array - unexpected ':'; "
        R"(expected ']'; read without the "}" at line 27, column 56)"},
       HasLevels(32)},
      {{"levels/composition.json", R"("NrOfMoves": 12, "Moves": ["Down",)",
        R"("NrOfMoves": 12, "Moves": "Down",)"},
       GalleryType::TheStyle,
       {"parse error at line 190, column 45: syntax error while parsing object separator - "
        R"(unexpected ','; expected ':'; read as if "[" stood at line 190, column 30)"},
       HasLevels(56)},
      {{"levels/composition_interludes.json", R"("Down", "Right", "Down", "Right"]}},)",
        R"("Down", "Right", "Down", "Right"]},)"},
       GalleryType::TheStyle,
       // Told where the bracket is missing, though the parser finds that only at the end.
       {"parse error at line 126, column 1: syntax error while parsing object - unexpected end of "
        R"(input; expected '}'; read with "}," for the "," at line 25, column 67)"},
       HasLevels(56)},
      {{"terms/en/shell.json",
        R"("Popup/ActiveGalleryWarning": "You are already in this gallery.")",
        R"("Popup/ActiveGalleryWarning": 1)"},
       GalleryType::FrontDesk,
       {"shell.json: Popup/ActiveGalleryWarning: expected a text, found 1; left out"},
       [](MuseumDriver&) {
         EXPECT_FALSE(Translate("Popup/AreYouStillThere").empty()) << "the other terms";
       }},
      // A file saved in another encoding: the byte costs its text alone, in that text alone.
      {{"terms/fr/boogie_woogie.json", R"("remplis")", "\"rempl\xFFis\""},
       GalleryType::ZeduzeDuraru,
       {"terms/fr/boogie_woogie.json: 1 byte that is not UTF-8, on line 5, read as U+FFFD"},
       [](MuseumDriver&) {
         ExpectEveryTermInFrench("terms/fr/boogie_woogie.json", "BoogieWoogie/TargetsFilled",
                                 "rempl\uFFFDis");
       }},
      {{"dialogue/FrontDesk.dialogue", R"("puzzles")", "\"puzzl\xE9s\""},
       GalleryType::FrontDesk,
       {"dialogue/FrontDesk.dialogue: 1 byte that is not UTF-8, on line 26, read as U+FFFD"},
       [](MuseumDriver& game) { game.HearReceptionist(); }},
  };
  for (const Slip& slip : slips) ExpectOnlyItCosts(slip);
}

// A slip that a check and the run both meet is told once, and one that no check met is told.
TEST(BadData, ASlipIsToldOnceAndNeverPassedOverInSilence) {
  struct Case {
    DataChange change;
    GalleryType where;
    std::string report;
    std::function<void(MuseumDriver&)> play = [](MuseumDriver&) {};
  };
  const Case cases[] = {
      // The visitor is told nothing more when she reaches the jump.
      {{"dialogue/FrontDesk.dialogue", "jump Question", "jump Qestion"},
       GalleryType::FrontDesk,
       R"(dialogue/FrontDesk.dialogue:6: jump: expected one of Question, Returning, Start, )"
       R"(Suggestion, found "Qestion")",
       [](MuseumDriver& game) {
         const DialogueRunner& desk = game.Find<DialogueRunner>();
         for (int taps = 0; desk.IsDialogueRunning() && taps < 20; ++taps) {
           game.Tap(Vec2(8, 8));
           game.RunFor(0.5);
         }
         EXPECT_FALSE(desk.IsDialogueRunning()) << "the run took the jump";
         EXPECT_TRUE(game.Find<GamePickerService>().IsGameSelectionVisible()) << "and plays on";
       }},
      {{"levels/DrawAssignments.json", R"({"Category": "Sky", "ThingToDraw": "Cloud"})",
        R"({"Category": "Skye", "ThingToDraw": "Cloud"})"},
       GalleryType::RedTree,
       R"(levels/DrawAssignments.json: m_Assignments[12].Category: expected a category of )"
       R"(LevelData/treedata.json, one of Shapes, Sky, Animals, Things, Outdoors, Feelings, )"
       R"(found "Skye"; Cloud is offered at no auction)"},
  };
  for (const auto& [change, where, report, play] : cases) {
    SCOPED_TRACE(change.file + ": " + change.to);
    const DataFileStandIn standIn = change.StandIn();
    MuseumDriver game;
    game.Enter(where);
    ASSERT_TRUE(MuseumDriver::IsIn(where));
    play(game);
    EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(report));
  }
}

// A gallery's tables and settings are read once a launch: coming back to the gallery tells nothing
// again.
TEST(BadData, ASlipInWhatAGalleryReadsIsToldOnceALaunch) {
  struct Case {
    DataChange change;
    GalleryType where;
    // The file whose place asks, where the slip may lie in either.
    std::string toldBy = change.file;
  };
  const Case cases[] = {
      {{"levels/city_grid.json", R"("ProgressStart": 0.3,)", R"("ProgressStart": 1.5,)"},
       GalleryType::DarIrovUved},
      {{"levels/city_grid.json", R"("ProgressStart": 0.3,)", R"("ProgressStart": -0.1,)"},
       GalleryType::DarIrovUved},
      {{"levels/boogie_woogie.json", R"("ExtraMoves": 2)", R"("ExtraMoves": 2147483647)"},
       GalleryType::ZeduzeDuraru},
      {{"levels/composition.json", R"({"Cols": 3, "Rows": 3,)", R"({"Cols": 3, "Rows": 300,)"},
       GalleryType::TheStyle},
      {{"LevelData/treedata.json", R"({"Category": "Shapes", "PaintingCount": 3,)",
        R"({"Category": "Shapes", "PaintingCount": 300,)"},
       GalleryType::RedTree},
      {{"levels/DrawAssignments.json", R"({"Category": "Sky", "ThingToDraw": "Cloud"})",
        R"({"Category": "Skye", "ThingToDraw": "Cloud"})"},
       GalleryType::RedTree},
      {{"levels/composition_interludes.json", R"("Studio": {)", R"("Studoi": {)"},
       GalleryType::TheStyle,
       "levels/composition.json"},
      {{"levels/composition_interludes.json", R"("Scenery": "Zandrel",)",
        R"("Scenery": "Zandrell",)"},
       GalleryType::TheStyle},
      {{"settings/red_tree_growth.json", R"("MinNrOfLeaves": 220,)", R"("MinNrOfLeaves": -5,)"},
       GalleryType::RedTree},
      {{"settings/suprematism.json", R"("MinMaxGridTiles": [9, 9])",
        R"("MinMaxGridTiles": [9, 90000])"},
       GalleryType::Suprematism},
  };
  for (const auto& [change, where, toldBy] : cases) {
    SCOPED_TRACE(change.file + ": " + change.to);
    const DataFileStandIn standIn = change.StandIn();
    MuseumDriver game;
    game.Enter(where);
    game.RunFor(1);
    EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(testing::StartsWith(toldBy + ": ")));
    for (const GalleryType next : {GalleryType::FrontDesk, where, GalleryType::Title, where}) {
      game.Enter(next);
      game.RunFor(1);
    }
    ASSERT_TRUE(MuseumDriver::IsIn(where));
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty()) << "told again";
  }
}

// Every file of data/ is read once a launch, however often its gallery is entered: a slip in it, a
// key that its record does not know, is told once in two tours of the museum. The few that are read
// only further into play than a tour goes are not told in it.
TEST(BadData, ASlipInAnyFileIsToldOnceInTwoToursOfTheMuseum) {
  const std::set<std::string> readFurtherIn = {
      "settings/boogie_woogie/build_up.json",  // As a level is built, after the story's first page.
      "settings/boogie_woogie/visual.json",
      "settings/boogie_woogie/debug.json",   // In a development build.
      "settings/suprematism_sub_game.json",  // By the sub-game.
  };
  const GalleryType tour[] = {GalleryType::FrontDesk,    GalleryType::TheStyle,
                              GalleryType::ZeduzeDuraru, GalleryType::DarIrovUved,
                              GalleryType::RedTree,      GalleryType::Suprematism,
                              GalleryType::Title};
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (entry.path().extension() != ".json") continue;
    files.push_back(std::filesystem::relative(entry.path(), DataFolder()).generic_string());
  }
  std::ranges::sort(files);
  ASSERT_THAT(files, testing::SizeIs(testing::Gt(40)));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string text = ReadDataText(file).value_or("");
    // In the first object of the file, below the comments that head it.
    std::size_t body = 0;
    while (text.compare(text.find_first_not_of(' ', body), 2, "//") == 0) {
      body = text.find('\n', body) + 1;
    }
    const std::size_t object = text.find('{', body);
    ASSERT_NE(object, std::string::npos);
    text.insert(object + 1, R"("ASlipOfThePen": 1,)");
    const DataFileStandIn standIn(file, text);
    MuseumDriver game;
    std::vector<std::string> told;
    for (int round = 0; round < 2; ++round) {
      for (const GalleryType place : tour) {
        game.Enter(place);
        game.RunFor(0.5);
      }
      for (const std::string& error : game.Log().TakeErrors()) {
        if (error.starts_with(file + ": ")) told.push_back(fmt::format("{}: {}", round, error));
      }
    }
    EXPECT_THAT(told, testing::SizeIs(readFurtherIn.contains(file) ? 0 : 1));
    if (!told.empty()) EXPECT_THAT(told[0], testing::StartsWith("0: ")) << "told late";
  }
}

// There is no level to play, and no ending has been reached.
TEST(BadData, AGalleryWhoseLevelsCannotBeReadSendsTheVisitorBackToTheDesk) {
  struct Table {
    std::string file;
    GalleryType gallery;
    std::string text;
    std::string fault;  // The one report of the file.
  };
  // A bracket too many that could as well be one lost: [[11, 11]] or [11, 11].
  const DataChange doubled{"levels/boogie_woogie.json", R"("nrOfCells": [11, 11])",
                           R"("nrOfCells": [11, 11]])"};
  const Table tables[] = {
      {"levels/composition.json", GalleryType::TheStyle, "{\"levels\": [", ""},
      {"levels/boogie_woogie.json", GalleryType::ZeduzeDuraru, "{\"levels\": [", ""},
      {"levels/city_grid.json", GalleryType::DarIrovUved, "{\"levels\": [", ""},
      {"LevelData/treedata.json", GalleryType::RedTree, "{\"levels\": [", ""},
      {doubled.file, GalleryType::ZeduzeDuraru, doubled.ChangedText(),
       ": parse error at line 8, column 49: syntax error while parsing object - unexpected ']'; "
       "expected '}'"},
  };
  for (const auto& [file, gallery, text, fault] : tables) {
    SCOPED_TRACE(file + ": " + text.substr(0, 20));
    const DataFileStandIn standIn(file, text);
    MuseumDriver game;
    game.Enter(gallery);
    game.RunFor(1);
    EXPECT_TRUE(MuseumDriver::IsIn(GalleryType::FrontDesk));
    const std::vector<std::string> errors = game.Log().TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::StartsWith(file + ": "));
    if (!fault.empty()) EXPECT_EQ(errors.front(), file + fault);
    EXPECT_THAT(errors.back(),
                HasSubstr(": no level could be read, so " + std::string(NamesOf(gallery).scene) +
                          " goes back to the front desk"));
    EXPECT_EQ(MuseumDriver::Manager().ActiveMiniGame(), nullptr);
  }
}

}  // namespace
}  // namespace vlmr
