// No text on screen shows a place, {0} to {9}, that was left unfilled: in every room, from the
// first frame on, and with a slip in the settings of the gallery whose title has one.
#include <gmock/gmock.h>

#include "engine/localisation/wording.h"
#include "engine/text/text.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "tests/support/data_change.h"
#include "tests/support/museum_driver.h"

namespace vlmr {
namespace {

// The texts that show a place, at this frame.
std::vector<std::string> ShownWithAPlace() {
  std::vector<std::string> shown;
  for (const Text* text : TheWorld().FindAll<Text>()) {
    if (PlacesIn(text->GetText()).any()) shown.push_back(text->GetText());
  }
  return shown;
}

TEST(UnfilledPlaces, NoRoomEverShowsOne) {
  const DataChange slip{ORMSK::SuprematismSettings::kFile, R"("MinMaxGridTiles": [9, 9])",
                        R"("MinMaxGridTiles": [90000, 90000])"};
  const std::optional<DataChange> asShipped;
  for (const std::optional<DataChange>& change : {asShipped, std::optional(slip)}) {
    const std::optional<DataFileStandIn> standIn =
        change ? std::optional<DataFileStandIn>(std::in_place, change->file, change->ChangedText())
               : std::nullopt;
    MuseumDriver game;
    for (const GalleryType place :
         {GalleryType::FrontDesk, GalleryType::TheStyle, GalleryType::ZeduzeDuraru,
          GalleryType::Suprematism, GalleryType::RedTree, GalleryType::DarIrovUved}) {
      SCOPED_TRACE(ToString(place) + (change ? " with a slip" : ""));
      game.Manager().LoadMiniGame(place);
      for (int frame = 0; frame < 90; ++frame) {
        game.RunFrames();
        ASSERT_THAT(ShownWithAPlace(), testing::IsEmpty()) << "frame " << frame;
      }
    }
    game.Log().TakeErrors();
  }
}

}  // namespace
}  // namespace vlmr
