// A row of the level table whose "{" line was lost is mended where the layout shows it: the table
// keeps its rows, each row its own keys, and each level looks as it did.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "galleries/boogie_woogie/play/bw_tables.h"
#include "galleries/boogie_woogie/rules/level_generator.h"
#include "tests/galleries/boogie_woogie/test_boards.h"
#include "tests/support/log_capture.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// The keys that the rows below give, as read.
std::string Keys(const BwDetails& level) {
  return fmt::format(
      "seed {}, cells {}x{}, lanes {}/{}/{}, squares {}..{}, targets {}, extra moves {}",
      level.SeedOverwrite, level.nrOfCells.x, level.nrOfCells.y, level.horFullLaneCount,
      level.verFullLaneCount, level.horPartialLaneCount, Vec2i(level.nrOfSquaresMinMax).x,
      Vec2i(level.nrOfSquaresMinMax).y, level.nrOfTargets, int(level.ExtraMoves));
}

std::vector<BwDetails> LevelsOf(const std::string& text) {
  const DataFileStandIn standIn(BWLevelData::kFile, text);
  return LoadData<BWLevelData>(BWLevelData::kFile).levels;
}

// Three rows in the layout of the level table, the second sharing no key with the first.
constexpr auto kThreeRows = R"(// Three levels.
{
  "levels": [
    // 0. The first.
    {
      "SeedOverwrite": 13, "nrOfCells": [11, 11], "horFullLaneCount": 1,
      "nrOfSquaresMinMax": [4, 4]
    },
    {
      "nrOfTargets": 3, "ExtraMoves": -1, "verFullLaneCount": 2, "horPartialLaneCount": 1
    },
    {
      "SeedOverwrite": 142, "nrOfCells": [11, 11], "horFullLaneCount": 1, "verFullLaneCount": 2,
      "nrOfSquaresMinMax": [4, 4], "nrOfTargets": 3, "ExtraMoves": -1
    }
  ]
}
)";

TEST(BoogieWoogieLevelTable, ARowWhoseOpeningLineWasLostKeepsItsOwnKeys) {
  struct Slip {
    std::string unbroken;
    std::string from;  // Its first place in the text becomes `to`.
    std::string to;
    std::string told;
  };
  const std::string shipped = ReadDataText(BWLevelData::kFile).value_or("");
  const Slip slips[] = {
      {kThreeRows, "    {\n      \"nrOfTargets\": 3", "      \"nrOfTargets\": 3",
       "levels/boogie_woogie.json: parse error at line 9, column 20: syntax error while parsing "
       "array - unexpected ':'; expected ']'; read as if \"{\" stood at line 9, column 7"},
      // Below a row that shares its keys.
      {shipped, "    {\n      \"SeedOverwrite\": 142", "      \"SeedOverwrite\": 142",
       "levels/boogie_woogie.json: parse error at line 16, column 22: syntax error while parsing "
       "array - unexpected ':'; expected ']'; read as if \"{\" stood at line 16, column 7"},
  };
  const BlockColors colors = LoadData<BlockColors>(BlockColors::kFile);
  for (const Slip& slip : slips) {
    SCOPED_TRACE(slip.to);
    const std::vector<BwDetails> unbroken = LevelsOf(slip.unbroken);
    std::string text = slip.unbroken;
    const std::size_t at = text.find(slip.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, slip.from.size(), slip.to);

    const LogCapture log;
    const std::vector<BwDetails> read = LevelsOf(text);
    EXPECT_EQ(read.size(), unbroken.size());
    if (read.size() != unbroken.size()) continue;
    Random random;
    LevelGenerator generator(random, colors);
    for (std::size_t level = 0; level < read.size(); ++level) {
      EXPECT_EQ(Keys(read[level]), Keys(unbroken[level])) << level;
      const int index = static_cast<int>(level);
      EXPECT_EQ(
          Picture(generator.Generate(read[level], read[level].SeedFor(0, index), index)),
          Picture(generator.Generate(unbroken[level], unbroken[level].SeedFor(0, index), index)))
          << level;
    }
    // The one report, and each level builds.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(slip.told));
  }
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
