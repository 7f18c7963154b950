// One slip in a field of a data file costs that field alone: it is told once, the record that
// holds it is still accepted, and the gallery still builds its levels. Every record that has
// checks of its own is tried, with every field in turn beyond either end of its range, and of the
// wrong kind.
#include <gmock/gmock.h>

#include "engine/storage/data_file.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "galleries/boogie_woogie/rules/bw_details.h"
#include "galleries/city_grid/rules/level_data.h"
#include "galleries/composition/rules/level_data.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/red_tree/rules/tree_game_data.h"
#include "galleries/red_tree/rules/tree_settings.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "galleries/suprematism/play/suprematism_manager.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "galleries/suprematism/scene/memory_sub_game.h"
#include "tests/support/museum_driver.h"
#include "tests/support/slips.h"

namespace vlmr {
namespace {

using testing::SizeIs;

struct CheckedFile {
  std::string file;
  std::function<std::vector<Slip>(const Json&)> slips;
  std::function<std::optional<Json>()> read;  // As the game reads it, when it is accepted.
  // Builds levels from the file as it now reads, and fails the test unless they are whole.
  std::function<void(MuseumDriver&)> build;
};

template <typename T>
CheckedFile Checked(std::string file, std::function<void(MuseumDriver&)> build = {}) {
  const auto read = [file]() -> std::optional<Json> {
    T record;
    const bool accepted = ReadDataJson(
        file, [&record](const Json& json, Reading& reading) { ReadJson(json, record, reading); });
    return accepted ? std::optional(Shown(record)) : std::nullopt;
  };
  return {file, SlipsOf<T>, read, std::move(build)};
}

// The first levels of the table, and one beyond it, each with every shape it asks for.
// The settings are read once a launch, so that each slip is read by a launch of its own.
void BuildSuprematism(MuseumDriver& game) {
  game.Relaunch();
  game.Enter(GalleryType::Suprematism);
  ORMSK::SuprematismManager& gallery = *ORMSK::SuprematismManager::Instance();
  for (const int level : {0, 7, 15}) {
    gallery.GoToLevel(level);
    game.RunFrames();
    EXPECT_GE(std::ssize(gallery.Painting().Shapes), gallery.Details().NrOfShapes) << level;
  }
}

void BuildSubGame(MuseumDriver& game) {
  using namespace ORMSK;
  const auto settings = LoadData<SubGameSettings>(SubGameSettings::kFile);
  const auto generator = CreateLevelGenerator(settings);
  Random random(7);
  for (int level = 0; level < 3; ++level) {
    generator->Generate(random, settings.Level, nullptr);
    game.RunFrames();
    EXPECT_EQ(std::ssize(generator->Shapes()), settings.Level.NrOfShapes) << level;
  }
}

// Fields without which the record means nothing: a level table of the wrong kind loses its file,
// with one report.
const std::set<std::string> kWithoutAPlayableDefault = {
    "LevelData/treedata.json: levelData",
    "levels/city_grid.json: levels",
};

std::vector<CheckedFile> FilesWithChecks() {
  using namespace RedTree;
  using namespace ZeduzeDuraru;
  using namespace DarIrovUved;
  using namespace CompositionRedBlueYellow;
  using namespace ORMSK;
  return {
      Checked<SuprematismSettings>(SuprematismSettings::kFile, BuildSuprematism),
      Checked<SubGameSettings>(SubGameSettings::kFile, BuildSubGame),
      Checked<TreeSettings>(TreeSettings::kFile),
      Checked<RedTreeSettings>(RedTreeSettings::kFile),
      Checked<TreeGameData>("LevelData/treedata.json"),
      Checked<BWLevelData>(BWLevelData::kFile),
      Checked<std::map<std::string, BWColorPalette>>(kPalettesFile),
      Checked<NYCityLevelData>(NYCityLevelData::kFile),
      Checked<CompRGBLevelData>(CompRGBLevelData::kFile),
      Checked<CompRGBDebugSettings>(CompRGBDebugSettings::kFile),
  };
}

TEST(OneSlip, EachSlipInARecordWithChecksIsToldOnceAndTheRecordIsAccepted) {
  MuseumDriver game;  // Some records are assets.
  for (const CheckedFile& checked : FilesWithChecks()) {
    const std::vector<Slip> slips = checked.slips(Json::Parse(*ReadDataText(checked.file)));
    const Json asShipped = checked.read().value();
    EXPECT_THAT(slips, testing::Not(testing::IsEmpty())) << checked.file;
    for (const Slip& slip : slips) {
      const std::string where = checked.file + ": " + slip.place;
      SCOPED_TRACE(where);
      const DataFileStandIn standIn(checked.file, slip.file.Dump());
      const std::optional<Json> read = checked.read();
      const std::vector<std::string> errors = game.Log().TakeErrors();
      if (kWithoutAPlayableDefault.contains(where)) {
        EXPECT_FALSE(read);
        EXPECT_THAT(errors, SizeIs(1));
        continue;
      }
      ASSERT_TRUE(read);
      EXPECT_THAT(errors, SizeIs(1));
      // It costs that field and nothing else, or the row that cannot stand without it: a row
      // that keeps its place is then read as a copy of its neighbour.
      const bool costsTheField =
          slip.WithoutThePlace(*read).Dump() == slip.WithoutThePlace(asShipped).Dump();
      const bool costsTheRow = read->Dump() == slip.WithoutTheRow(asShipped).Dump() ||
                               read->Dump() == slip.WithTheRowCopied(asShipped).Dump();
      EXPECT_TRUE(costsTheField || costsTheRow) << "what was read: " << read->Dump();
      if (!checked.build) continue;
      checked.build(game);
      EXPECT_THAT(game.Log().TakeErrors(), SizeIs(1)) << "as the gallery reads it";
    }
  }
}

}  // namespace
}  // namespace vlmr
