// One slip in one file of data/ at a time, read by the game's own loaders: it is reported with the
// file and its place, it costs only the entry it is in, and the game plays on.
#include <gmock/gmock.h>

#include "engine/localisation/localization.h"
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
       [](MuseumDriver&) { EXPECT_EQ(Levels(), 56); }},
      {{"levels/composition.json", R"("Moves": ["Down", "Right"])",
        R"("Moves": ["Down", "Rihgt"])"},
       GalleryType::TheStyle,
       {R"(Levels[1].Moves[1]: expected a line move (Right, Down, LeftRight, UpDown) or a colour )"
        R"(of GameColors, with or without Around, found "Rihgt"; left out)"},
       [](MuseumDriver&) { EXPECT_EQ(Levels(), 56); }},
      {{"levels/city_grid.json", R"("RowsMinMax": [9, 29])", R"("RowsMinMax": [9, 29)"},
       GalleryType::DarIrovUved,
       {"unexpected ':'; expected ']'; read with \"],\" for the \",\" at line 14, column 23"},
       [](MuseumDriver&) { EXPECT_EQ(Levels(), 26); }},
      {{"settings/boogie_woogie/palettes.json", R"("Road": "#E8AC18")", R"("Raod": "#E8AC18")"},
       GalleryType::ZeduzeDuraru,
       // One report for the slip, which costs the palette its colour of the road.
       {R"(Night.TileColors.Raod: expected the name of a tile state, found "Raod"; Night is left )"
        "out",
        // Each level that named it plays in the colours of day.
        R"(ColorPalette: expected one of Dawn, Day, Dusk, Rain, found "Night")"},
       [](MuseumDriver&) { EXPECT_EQ(Levels(), 32); }},
      {{"LevelData/treedata.json", R"("PaintingCount": 4)", R"("PaintingCount": 400)"},
       GalleryType::RedTree,
       {"levelData[2].PaintingCount: expected from 1 to 100, found 400; kept its default"},
       [](MuseumDriver&) {}},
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

}  // namespace
}  // namespace vlmr
