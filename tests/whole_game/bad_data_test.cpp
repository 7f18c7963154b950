// One slip in one file of data/ at a time, read by the game's own loaders: it is reported with the
// file and its place, it costs only the entry it is in, and the game plays on.
#include <gmock/gmock.h>

#include "engine/localisation/localization.h"
#include "tests/galleries/red_tree/red_tree_player.h"
#include "tests/support/data_change.h"
#include "tests/support/museum_driver.h"

namespace vlmr {
namespace {

using testing::HasSubstr;

struct Slip {
  DataChange change;
  GalleryType where;
  // Each in turn contains its text, the last as often as it comes; the first is of that file.
  std::vector<std::string> errors;
  std::function<void(MuseumDriver&)> check;
};

int Levels() { return MuseumDriver::Manager().ActiveMiniGame()->NrOfLevels(); }

// The check of a slip that costs no level of the gallery's table.
std::function<void(MuseumDriver&)> HasLevels(int count) {
  return [count](MuseumDriver&) { EXPECT_EQ(Levels(), count); };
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
  EXPECT_THAT(errors.front(), testing::StartsWith(slip.change.file + ": "));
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
       {"levels[0].Rows: expected from 5 to 31, found 3001; kept its default"},
       HasLevels(26)},
      {{"levels/city_grid.json", R"("MaxCarsPerLane": 2})", R"("MaxCarsPerLane": 1000})"},
       GalleryType::DarIrovUved,
       {".CarScenarios[0].MaxCarsPerLane: expected from 0 to 7, found 1000; kept its default"},
       HasLevels(26)},
      {{"levels/boogie_woogie.json", R"("nrOfCells": [11, 11])", R"("nrOfCells": [4001, 11])"},
       GalleryType::ZeduzeDuraru,
       {"levels[0].nrOfCells: expected from 3 to 31 each way, found a list of 2; kept its default"},
       HasLevels(32)},
      {{"settings/boogie_woogie/palettes.json", R"("Night": {)", R"("Nihgt": {)"},
       GalleryType::ZeduzeDuraru,
       {R"(palettes.json: Nihgt: expected a name that a level gives, "Night", found "Nihgt"; no )"
        R"(level plays in it, and those that name "Night" play in the colours of Day)"},
       HasLevels(32)},
      {{"LevelData/treedata.json", R"("NrOfTrunkOffsprings": 4)", R"("NrOfTrunkOffsprings": 4000)"},
       GalleryType::RedTree,
       {"levelData[2].NrOfTrunkOffsprings: expected a number from 0 to 10, found 4000; kept its "
        "default"},
       [](MuseumDriver&) {}},
      {{"LevelData/treedata.json", R"("PaintingCount": 4)", R"("PaintingCount": 400)"},
       GalleryType::RedTree,
       {"levelData[2].PaintingCount: expected a number from 1 to 100, found 400; kept its default"},
       [](MuseumDriver&) {}},
      GrowthBeyond("MaxNrOfLeaves", 260, "1 to 500"),
      GrowthBeyond("MinNrOfLeaves", 220, "1 to 500"),
      GrowthBeyond("SubTrunkSearchLeafMaxTryCount", 30, "0 to 500"),
      GrowthBeyond("GrowIterationsBeforeStop", 220, "1 to 500"),
      GrowthBeyond("MaxMillisecondsBeforeYield", 4, "1 to 10"),
      {{"settings/suprematism.json", R"("FrontColor")", R"("FrontColour")"},
       GalleryType::Suprematism,
       {"FrontColour: unknown key, expected one of"},
       [](MuseumDriver&) {}},
      {{"terms/en/shell.json",
        R"("Popup/ActiveGalleryWarning": "You are already in this gallery.")",
        R"("Popup/ActiveGalleryWarning": 1)"},
       GalleryType::FrontDesk,
       {"shell.json: Popup/ActiveGalleryWarning: expected a text, found 1; left out"},
       [](MuseumDriver&) {
         EXPECT_FALSE(Translate("Popup/AreYouStillThere").empty()) << "the other terms";
       }},
  };
  for (const Slip& slip : slips) ExpectOnlyItCosts(slip);
}

// There is no level to play, and no ending has been reached.
TEST(BadData, AGalleryWhoseLevelsCannotBeReadSendsTheVisitorBackToTheDesk) {
  const std::pair<std::string, GalleryType> tables[] = {
      {"levels/composition.json", GalleryType::TheStyle},
      {"levels/boogie_woogie.json", GalleryType::ZeduzeDuraru},
      {"levels/city_grid.json", GalleryType::DarIrovUved},
      {"LevelData/treedata.json", GalleryType::RedTree},
  };
  for (const auto& [file, gallery] : tables) {
    SCOPED_TRACE(file);
    const DataFileStandIn standIn(file, "{\"levels\": [");
    MuseumDriver game;
    game.Enter(gallery);
    game.RunFor(1);
    EXPECT_TRUE(MuseumDriver::IsIn(GalleryType::FrontDesk));
    const std::vector<std::string> errors = game.Log().TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::StartsWith(file + ": "));
    EXPECT_THAT(errors.back(),
                HasSubstr(": no level could be read, so " + std::string(NamesOf(gallery).scene) +
                          " goes back to the front desk"));
    EXPECT_EQ(MuseumDriver::Manager().ActiveMiniGame(), nullptr);
  }
}

}  // namespace
}  // namespace vlmr
