// A slip in the gallery's settings costs the value that holds it, with one report, and the gallery
// still paints and plays.
#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/data_change.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ORMSK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SuprematismBadData, ARangeThatFallsBackToItsDefaultStillPaintsEveryLevel) {
  // The change swaps the text [9, 9] for a range above the upper limit of 100 that the report
  // names, so the file can still be read and only this one value is bad.
  const DataChange change{SuprematismSettings::kFile, R"("MinMaxGridTiles": [9, 9])",
                          R"("MinMaxGridTiles": [90000, 90000])"};
  const DataFileStandIn standIn = change.StandIn();
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  SuprematismPlayer player(game);
  player.WaitForPainting();
  EXPECT_THAT(
      game.Log().TakeErrors(),
      ElementsAre("settings/suprematism.json: Generators[0].MinMaxGridTiles: expected "
                  "numbers from -2147483648 to 100, found [90000,90000]; kept its default"));
  EXPECT_EQ(game.Object("Hud/Label/Title").Get<Text>()->GetText(), "Study No. 1");
  for (int level = 0; level < 16; ++level) {
    ASSERT_GE(std::ssize(player.Shapes()), player.Manager().Details().NrOfShapes) << level;
    player.PlayLevel();
    ASSERT_EQ(player.Manager().CurrentLevelIndex(), level + 1);
  }
  // The one report was taken out of the log above, so an empty log here shows that sixteen levels
  // of play did not repeat it.
  EXPECT_THAT(game.Log().TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vlmr::ORMSK
