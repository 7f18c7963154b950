/*
 * Pins down what the level generator builds from a row of the level table and a seed, and which
 * rows, colours and settings the loaders take or refuse. The fixture loads the level table and the
 * colours, and shares one Random between the generator and the tests. Boards are compared as text
 * pictures or by their lanes, entrances and targets. Solutions are replayed through PlayerFills,
 * which changes the model, so the moves must run in their stored order. Expected errors are taken
 * from a log capture and matched by a part of their text.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/data_file.h"
#include "galleries/boogie_woogie/rules/backdrop_areas.h"
#include "galleries/boogie_woogie/rules/seed_search.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "tests/galleries/boogie_woogie/test_boards.h"
#include "tests/support/log_capture.h"

namespace vlmr::ZeduzeDuraru {
namespace {

using enum TileState;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The file with its lists of square colours in place of the shipped ones.
std::string BlockColorsWith(const char* outer, const char* inner) {
  // fmt turns the doubled braces into single literal ones, so just the two bare pairs take an
  // argument. Both arguments go in as raw JSON, which lets a case pass an empty list as "[]".
  return fmt::format(R"({{"outerSquareTileStates": {}, "innerSquareTileStates": {},
                          "snakeTailStates": [{{"state": "BuildingRed"}}]}})",
                     outer, inner);
}

// A square's colour is one draw over the total of its list, an int. A list whose total is beyond
// it, or 0, is told once and keeps what the file ships; the other list keeps its own. Below 0 a
// weight is told as any number outside its range.
TEST(BoogieWoogieBlockColors, AListOfWeightsIsJudgedByItsTotal) {
  // 2147483646 + 1 is exactly INT_MAX, the highest total that is still accepted.
  constexpr auto kMost = R"([{"state": "BuildingRed", "weight": 2147483646},
                             {"state": "BuildingBlue", "weight": 1}])";
  constexpr auto kOne = R"([{"state": "BuildingWhite", "weight": 1}])";
  // Two of the refused totals do not fit an int: 2147483647 + 1 is 2^31, which would turn negative
  // in 32 bits, and 2 * 2147483647 + 2 is 2^32, which would wrap round to 0. The last case is the
  // reverse: -1 + 2 gives 1, a good total, yet the row is refused for its single weight.
  const struct {
    const char* outer;
    const char* error;  // Empty for none.
  } cases[] = {
      {kMost, ""},
      {R"([{"state": "BuildingRed", "weight": 2147483647}, {"state": "BuildingBlue", "weight": 1}])",
       "outerSquareTileStates: expected weights whose total is from 1 to 2147483647"},
      {R"([{"state": "BuildingRed", "weight": 2147483647}, {"state": "BuildingBlue",
           "weight": 2147483647}, {"state": "BuildingWhite", "weight": 2}])",
       "outerSquareTileStates: expected weights whose total is from 1 to 2147483647"},
      {R"([{"state": "BuildingRed", "weight": 0}])",
       "outerSquareTileStates: expected weights whose total is from 1 to 2147483647"},
      {"[]", "outerSquareTileStates: expected weights whose total is from 1 to 2147483647"},
      {R"([{"state": "BuildingRed", "weight": -1}, {"state": "BuildingBlue", "weight": 2}])",
       "outerSquareTileStates[0].weight: expected a number from 0 to 2147483647, found -1"},
  };
  for (const auto& [outer, error] : cases) {
    SCOPED_TRACE(outer);
    // The capture has to exist before the load below, or the errors of that load would not be in
    // it.
    LogCapture log;
    const DataFileStandIn file{BlockColors::kFile, BlockColorsWith(outer, kOne)};
    const BlockColors colors = LoadData<BlockColors>(BlockColors::kFile);
    // The error is a C string, so this looks at its first character: "" means that the list must
    // be accepted without a report.
    if (*error) {
      ASSERT_THAT(log.Errors(), ElementsAre(HasSubstr(error)));
    } else {
      EXPECT_THAT(log.Errors(), IsEmpty());
    }
    // Summed in 64 bits, so that a list wrongly let through shows its true total here instead of
    // overflowing.
    std::int64_t total = 0;
    for (const WeightedState& entry : colors.outerSquareTileStates) total += entry.weight;
    EXPECT_TRUE(total >= 1 && total <= INT_MAX) << total;
    ASSERT_EQ(colors.innerSquareTileStates.size(), 1u);
    EXPECT_EQ(colors.innerSquareTileStates[0].state, BuildingWhite);
    // Just the errors about a whole list contain "total", and they bring back the entire default
    // list. For the single weight of -1 the test asks no more than a total within range, which was
    // checked above.
    if (std::string_view(error).find("total") != std::string_view::npos) {
      EXPECT_EQ(ToJson(colors.outerSquareTileStates).Dump(),
                ToJson(BlockColors{}.outerSquareTileStates).Dump());
    }
  }
}

// Members are initialised in the order of their declaration, and that order matters: the log is in
// place before the two loads can report anything, and random and colors exist before the generator
// is built from them. gtest makes a new fixture for each test, so a test may change levels without
// touching the others.
class LevelGeneratorTest : public testing::Test {
 protected:
  // Builds a table row with the seed that the row itself derives from the game seed and its index.
  // levels.at throws on an index beyond the table.
  BWPaintingModel Generate(int level, int gameSeed) {
    const BwDetails& row = levels.at(level);
    return generator.Generate(row, row.SeedFor(gameSeed, level), level);
  }

  LogCapture log;
  std::vector<BwDetails> levels = LoadData<BWLevelData>(BWLevelData::kFile).levels;
  BlockColors colors = LoadData<BlockColors>(BlockColors::kFile);
  Random random;
  LevelGenerator generator{random, colors};
};

// As the board does it: the path is worked out first, and the flips happen on the way.
bool PlayerFills(BWPaintingModel& model, int entrance, Vec2i target) {
  // The run is worked out on the board as it stood before the move, so the changes made below
  // cannot bend its path. The model keeps them for the next move: one flip for each victory on the
  // path, a blocked path if the snake has a tail, and a filled target. The target is marked even
  // if the cube stopped elsewhere; just the return value tells that.
  const CubeRun run = model.SimulateRun(entrance);
  for (const PathTileData& tile : run.path) {
    if (IsState(tile.PathState, Victory)) model.FlipCrossingsLogically();
    if (model.Details().snakeHasTail) model.SetStaticData(tile.GridPos, NonWalkable);
  }
  model.SetStaticData(target, FilledTarget | NonWalkable);
  return run.StopCell() == target;
}

TEST_F(LevelGeneratorTest, EveryLevelHasAllItsTargetsAndItsSolutionFillsThem) {
  ASSERT_EQ(levels.size(), 32u);
  for (int level = 0; level < std::ssize(levels); ++level) {
    for (int i = 0; i < 200; ++i) {
      // Spreads the 200 seeds over the whole range of int, negatives included: i = 100 gives
      // 2147482900, and i = 101 wraps round to -2126009567.
      const int gameSeed = WrappingMultiply(i, 21'474'829);
      SCOPED_TRACE(testing::Message() << "level " << level << ", game seed " << gameSeed);
      BWPaintingModel model = Generate(level, gameSeed);
      ASSERT_EQ(std::ssize(model.TargetsData), levels[level].nrOfTargets);
      ASSERT_LE(std::ssize(model.TargetsEntrances), levels[level].MoveLimit());
      // TargetsData and TargetsEntrances run in parallel: entry n of the one is filled through
      // entry n of the other. Solvability is asked again before each move, so the board must stay
      // solvable after the earlier moves have blocked cells and flipped crossings.
      for (std::size_t move = 0; move < model.TargetsData.size(); ++move) {
        ASSERT_TRUE(model.CanPuzzleBeSolved());
        ASSERT_TRUE(PlayerFills(model, model.TargetsEntrances[move],
                                model.GetCellFromIndex(model.TargetsData[move])));
      }
    }
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LevelGeneratorTest, HandPlacedCrossingsLieOnTheirLevelsLanesAndMarkNoOthers) {
  for (int level = 0; level < std::ssize(levels); ++level) {
    if (!levels[level].CrossingDataOverwrite) continue;
    // The crossings are stored as cell indices, which fit one layout of lanes. Without a fixed
    // seed the lanes would move with the game seed and the indices would miss them.
    EXPECT_NE(levels[level].SeedOverwrite, kNoSeedOverwrite) << level;
    const BWPaintingModel model = Generate(level, 0);
    for (const auto& [index, kind] : levels[level].CrossingDataOverwrite->m_CrossingData) {
      EXPECT_TRUE(model.IsRoad(model.GetCellFromIndex(index))) << level << ": " << index;
    }
    EXPECT_EQ(std::ssize(model.VictoryCrossings), levels[level].nrOfVictories) << level;
    EXPECT_TRUE(std::ranges::none_of(model.StaticData(), [](const BWGridTile& tile) {
      return IsState(tile.state, UnusedCrossing);
    })) << level;
  }
}

// Saved games rely on these.
TEST_F(LevelGeneratorTest, ASeedAlwaysGivesTheSameLevel) {
  // The raw string begins with a line break, so the picture has to begin with one too. A
  // difference here means that a stored seed now leads to another board.
  EXPECT_EQ(Picture(Generate(10, 42)), R"(
.....+.XbbbX...
.....+.+bbb+...
.rrrr+.+bbb+.r.
.rrrr+.+bwb+.r.
.ryyr+.+bbb+.r.
.rrrr+.+bbb+.r.
.rrrr+.+...+.r.
+++++B+++++L+++
..w+.+r+...+...
..w+.+r+...+...
..w+.+r+...+...
+++R+R+L+++++++
...+.+.+...+...
X++++++R+++++++
bbb+.+.+...+...)");
  const BWPaintingModel hard = Generate(28, -7);
  EXPECT_EQ(Picture(hard), R"(
...+r+.wwX...+.+.
...+r+.ww+rrr+.+.
...+r+.ww+rrr+.+.
...+r+.ww+ryr+.+.
...+r+...+ryr+.+.
...+r+...+rrr+.+.
...Vb+...+rrr+.+.
X++R+++++L+++L+++
...+.....+bbb+.+.
+++V+++++R+++T+++
...+.....+...+.+.
+++L+++++++++++++
...+.....+rrr+.+.
+++T++++XR+++L+L+
...X.....+...+.+.
+++R+++++++++R.+.
...+.....+...+.+.)");
  // The order of the moves is compared on its own, as entrance indices.
  EXPECT_THAT(hard.TargetsEntrances, ElementsAre(15, 2, 8, 0));
}

// One draw more or less anywhere changes the number that comes after a level. The rows reach the
// rarer paths: columns that wait for rows, lanes without room, tunnel retries and a full canvas.
TEST_F(LevelGeneratorTest, EveryStageKeepsItsNumberOfDraws) {
  // Each number is the sum described below for one row, so a change in the draws of one kind of
  // row fails at that row's number.
  const std::pair<BwDetails, int> cases[] = {
      {{.verFullLaneCount = 2, .verPartialLaneCount = 2, .horPartialLaneCount = 2}, 25'320'437},
      {{.verFullLaneCount = 1,
        .verPartialLaneCount = 6,
        .horFullLaneCount = 3,
        .horPartialLaneCount = 3},
       22'480'286},
      {{.verFullLaneCount = 3,
        .horFullLaneCount = 2,
        .nrOfRedCrossings = 1,
        .nrOfTunnels = 3,
        .nrOfVictories = 2},
       25'567'217},
      {{.verFullLaneCount = 4, .horFullLaneCount = 4, .nrOfSquaresMinMax = {10, 40}}, 24'186'562}};
  for (const auto& [details, expected] : cases) {
    // At most 50 * 1'000'000 = 50'000'000, so the sum stays far within an int.
    int sum = 0;
    for (int seed = 0; seed < 50; ++seed) {
      BWPaintingModel model;
      generator.Regenerate(model, seed, details);
      // Drawn from the same Random that the generator has just used, directly after the level, so
      // the value depends on how many draws the level took.
      sum += random.Int(0, 1'000'000);
    }
    EXPECT_EQ(sum, expected);
  }
}

TEST_F(LevelGeneratorTest, ACrossHasFourEntrancesClockwiseAndFourAreas) {
  // Three crossings of each kind are asked for, but one column and one row share a single cell,
  // (5, 5).
  BwDetails cross{.verFullLaneCount = 1, .horFullLaneCount = 1};
  cross.nrOfWhiteCrossings = cross.nrOfRedCrossings = cross.nrOfTunnels = 3;
  const BWPaintingModel model = Regenerated(cross, kCrossSeed);
  // Entrances lie one step outside the 11 x 11 grid, at -1 or 11. They start at the left, then
  // come the side of high y, the right and the side of low y; entrance indices elsewhere in these
  // tests follow this order.
  EXPECT_THAT(model.Entrances, ElementsAre(Vec2i(-1, 5), Vec2i(5, 11), Vec2i(11, 5), Vec2i(5, -1)));
  // The lanes at x = 5 and y = 5 leave 5 cells on either side, 0 to 4 and 6 to 10. The areas come
  // ordered by x and then by y.
  EXPECT_THAT(model.Rects, ElementsAre(RectInt{0, 0, 5, 5}, RectInt{0, 6, 5, 5},
                                       RectInt{6, 0, 5, 5}, RectInt{6, 6, 5, 5}));
  EXPECT_EQ(model.GetStaticState({5, 5}), Road | UsedCrossing | CounterClockWiseBlock);
  EXPECT_THAT(model.CsCrossings, IsEmpty());
  // Asked from outside the corner, where lanes lie just above and to the right; the other two
  // sides keep their default.
  EXPECT_EQ(GetNeighbourLanesFromPos(model, {-1, -1}), (NeighbourLanes{.YTop = 5, .XRight = 5}));
}

TEST_F(LevelGeneratorTest, PartialLanesEndOnLanesOrGetAnEntrance) {
  // The second has no full row, so its partial columns come last.
  for (const int fullRows : {2, 0}) {
    BwDetails details{.nrOfCells = {15, 15},
                      .verFullLaneCount = 2,
                      .verPartialLaneCount = 2,
                      .horFullLaneCount = fullRows,
                      .horPartialLaneCount = 2};
    for (int seed = 0; seed < 50; ++seed) {
      const BWPaintingModel model = Regenerated(details, seed);
      std::size_t onTheEdge = 0;
      for (const BWGridTile& tile : model.StaticData()) {
        const Vec2i cell = model.GetCellFromIndex(tile.gridIndex);
        if (!model.IsRoad(cell)) continue;
        // The grid is 15 cells wide and high, so the remainder is 0 for the coordinates 0 and 14
        // alone.
        const bool atEdge = cell.x % 14 == 0 || cell.y % 14 == 0;
        onTheEdge += atEdge;
        // Inside the grid a road cell needs two ways out, which rules out a lane that ends in
        // nothing. At the edge one is enough, since the entrance there is the other.
        EXPECT_GE(model.GetWalkableDirections(cell).size(), atEdge ? 1u : 2u) << Picture(model);
      }
      EXPECT_EQ(model.Entrances.size(), onTheEdge) << Picture(model);
      // Errors are taken for each seed; left in the log, those of earlier seeds would be counted
      // again.
      const std::size_t leftOut = log.TakeErrors().size();
      // The row asks for 6 + fullRows lanes, and each one left out is told once. The two lists
      // together hold four entries beyond the lanes asked for, hence 10: with two full rows the
      // sum is 12.
      EXPECT_EQ(model.VertLanes.size() + model.HorLanes.size() + leftOut, 10u + fullRows);
    }
  }
}

TEST_F(LevelGeneratorTest, SurplusLanesAreLeftOut) {
  const BwDetails crowded{.verFullLaneCount = 9,
                          .verPartialLaneCount = 2,
                          .horFullLaneCount = 9,
                          .horPartialLaneCount = 1};
  // Of nine full columns and nine full rows, five each find room on 11 cells: 10 lanes with two
  // ends make 20 entrances.
  EXPECT_EQ(Regenerated(crowded, 1).Entrances.size(), 20u);
  // The partial row alone is reported. The surplus full lanes and the partial columns are dropped
  // without a word.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("fitting Y-value for a partial horizontal")));
}

TEST_F(LevelGeneratorTest, ASeedOffsetRerollsTheCrossingsOnlyAndTheDebugOneReplacesIt) {
  BwDetails level = levels.at(21);
  const BWPaintingModel plain = Regenerated(level, 5);
  level.CrossingSeedOffset = 3;
  const BWPaintingModel offset = Regenerated(level, 5);
  // Equal entrances show that the offset comes into play after the lanes are laid; the crossings
  // drawn after them differ.
  EXPECT_EQ(offset.Entrances, plain.Entrances);
  EXPECT_NE(offset.CsCrossings, plain.CsCrossings);
  // The row now says 8 and the call says 3. The result must equal the board of offset 3, so the
  // argument takes the place of the row's value and is not added to it, which would give 11.
  level.CrossingSeedOffset = 8;
  EXPECT_EQ(Picture(Regenerated(level, 5, 3)), Picture(offset));
}

TEST_F(LevelGeneratorTest, AnOddNumberOfHandPlacedTunnelsPairsNone) {
  const BWPaintingModel model = HashBoard({{{3, 3}, Tunnel}, {{7, 3}, Tunnel}, {{7, 7}, Tunnel}});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Tunnelstarts and end are not equal")));
  // Even the first two, which could have formed a pair, stay without a destination.
  EXPECT_EQ(model.StaticData()(3, 3).destinationIndex, kNoCell);
}

TEST_F(LevelGeneratorTest, ATargetTakesTheFirstRunWithTheMostCrossingsAllowed) {
  // With these crossings, entrances 0 and 5, the two ends of row 3, meet none. Entrance 1 turns
  // once at (3, 7) and leaves at (3, 0). Entrance 3 comes down column 7, turns at (7, 7) and again
  // at (3, 7), which makes two.
  BwDetails level = HashLevel({{{3, 7}, ClockWiseBlock}, {{7, 7}, ClockWiseBlock}});
  const auto entranceFor = [&](int limit, int levelIndex) {
    level.maxNrOfCrossingsPerTarget = limit;
    return generator.Generate(level, kHashSeed, levelIndex).TargetsEntrances;
  };
  // A limit of 1 gives entrance 1, the first run with one crossing, and a limit of 2 gives
  // entrance 3, although entrance 7 also meets two. Level index 0 gives entrance 0, whose run
  // meets none.
  EXPECT_THAT(entranceFor(1, 1), ElementsAre(1));
  EXPECT_THAT(entranceFor(2, 1), ElementsAre(3));
  EXPECT_THAT(entranceFor(2, 0), ElementsAre(0));
  // Skipping both ends of row 3 removes the two runs without a crossing, so a limit of 0 leaves no
  // run to choose and no target is set.
  level.entranceIndicesToSkip = {0, 5};
  EXPECT_THAT(entranceFor(0, 1), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Tried all entrances")));
}

TEST_F(LevelGeneratorTest, AreasThatPrecedeEachOtherInACircleStillSortPredictably) {
  // std::sort requires a strict weak ordering, which a circle of areas breaks, so the result must
  // not hang on such a comparison. The two single cells at the end are equal in size and keep the
  // order in which they were given.
  const RectInt wide{0, 0, 5, 4}, tall{0, 0, 3, 9}, flat{0, 0, 8, 3};
  std::vector<RectInt> areas{flat, tall, wide, {1, 1, 1, 1}, {2, 2, 1, 1}};
  SortAreas(areas);
  EXPECT_THAT(areas, ElementsAre(tall, flat, wide, RectInt{1, 1, 1, 1}, RectInt{2, 2, 1, 1}));
}

TEST_F(LevelGeneratorTest, AReusedModelTakesTheNewWorldSize) {
  BwDetails level = HashLevel({});
  BWPaintingModel model = Regenerated(level, 1);
  level.worldSize = {11, 22};
  generator.Regenerate(model, kHashSeed, level);
  // On 11 x 11 cells this size makes each cell 1 wide and 2 high, with the painting centred on 0.
  // The centre of the first cell is -5.5 + 0.5 = -5 across and -11 + 1 = -10 up.
  EXPECT_EQ(model.GetWorldPos({0, 0}), Vec2(-5, -10));
  // Entrance 2 lies above column 3: -5.5 + 3.5 = -2 across, and half of the 0.5 beyond the upper
  // edge, 11 + 0.25 = 11.25.
  EXPECT_EQ(model.GetWorldPosEntrance(2, 0.5f), Vec2(-2, 11.25f));
  // -6 lies left of the edge at -5.5 and is clamped to column 0.
  EXPECT_EQ(model.GetGridPos({-6, 0}), Vec2i(0, 5));
}

TEST_F(LevelGeneratorTest, TheSearchesFindWhatTheyLookFor) {
  const BwDetails rings{.nrOfCells = {19, 19}, .verFullLaneCount = 7, .horFullLaneCount = 7};
  const BWPaintingModel model =
      Regenerated(rings, GenerateHypnoticPuzzle(generator, rings, 3).value());
  EXPECT_TRUE(model.IsRoad({0, 17}) && model.IsRoad({3, 0}));
  levels[4].nrOfTargets = 1;
  // Gives back a seed and not a board, so the row has to be built again from that seed before its
  // targets can be checked.
  const int seed = GenerateUntilMaxEncountered(generator, levels[4], 1, 4).value();
  BWPaintingModel found = Regenerated(levels[4], seed);
  EXPECT_EQ(LevelGenerator::GenerateTargets(found, 4), levels[4].maxNrOfCrossingsPerTarget);
}

TEST(BwDetails, TakesARowAtEachLimitAndRefusesOneBeyond) {
  // Several limits depend on other keys. A cell of 0.45375 / 3 = 0.15125 is large enough. A
  // painting 5 wide may move 0.145 aside, since 2.5 + 0.145 = 2.645 is half of 5.29; one 0.45375
  // wide may move 2.418125. Targets and extra moves may reach 996 + 3 = 999 together, but with -1
  // extra moves 1089 targets pass.
  for (
      const char* row :
      {R"({"horFullLaneCount": 1, "worldSize": [0.45375, 0.45375], "nrOfCells": [3, 3]})",
       R"({"horFullLaneCount": 1, "worldSize": [5.29, 5.29], "nrOfCells": [34, 34]})",
       R"({"horFullLaneCount": 1, "Position": [0.145, -0.145, -4.8]})",
       R"({"horFullLaneCount": 1, "Position": [-0.145, 0.145, 985]})",
       R"({"horFullLaneCount": 1, "worldSize": [0.45375, 5.29], "nrOfCells": [3, 3],
           "Position": [2.418125, 0, 0]})",
       R"({"horFullLaneCount": 1, "ExtraMoves": 998})",
       R"({"horFullLaneCount": 1, "ExtraMoves": 996, "nrOfTargets": 3})",
       R"({"horFullLaneCount": 1, "nrOfCells": [33, 33], "ExtraMoves": -1, "nrOfTargets": 1089})"}) {
    EXPECT_NO_THROW(FromJson<BwDetails>(Json::Parse(row))) << row;
  }
  // These lie just beyond a limit or name something unknown. 0.4537 / 3 is about 0.15123, a little
  // too small a cell. On the usual 11 x 11 grid there are 121 cells, so index 121 is the first one
  // out. One full row has entrances 0 and 1, so 2 is refused, and a partial row beside it does not
  // raise that bound.
  for (const char* row :
       {R"({"horPartialLaneCount": 2})",
        R"({"horFullLaneCount": 1, "CustomData": [{"Unheard": {}}]})",
        R"({"horFullLaneCount": 1, "CrossingDataOverwrite": {"3": "Sideways"}})",
        // What the screen cannot show: arrows that reach into the next one's tap area.
        R"({"horFullLaneCount": 1, "nrOfCells": [35, 11]})",
        R"({"horFullLaneCount": 1, "worldSize": [5, 1]})",
        R"({"horFullLaneCount": 1, "worldSize": [0.4537, 0.4537], "nrOfCells": [3, 3]})",
        // A painting beyond the screen, and a grid beyond what is generated in a frame's time.
        R"({"horFullLaneCount": 1, "worldSize": [5.3, 5], "nrOfCells": [11, 11]})",
        R"({"horFullLaneCount": 1, "worldSize": [5.4, 5.4], "nrOfCells": [35, 35]})",
        // A painting over the counters, or beyond the camera's planes.
        R"({"horFullLaneCount": 1, "Position": [0.15, 0, 0]})",
        R"({"horFullLaneCount": 1, "worldSize": [0.45375, 5.29], "nrOfCells": [3, 3],
           "Position": [0, 0.01, 0]})",
        R"({"horFullLaneCount": 1, "Position": [0, 0, -4.9]})",
        R"({"horFullLaneCount": 1, "Position": [0, 0, 986]})",
        // More moves than the counter shows.
        R"({"horFullLaneCount": 1, "ExtraMoves": 1000})",
        R"({"horFullLaneCount": 1, "ExtraMoves": 998, "nrOfTargets": 2})",
        R"({"horFullLaneCount": 1, "nrOfCells": [33, 33], "nrOfTargets": 1000})",
        R"({"horFullLaneCount": 1, "ExtraMoves": -2})",
        R"({"horFullLaneCount": 1, "nrOfCells": [2, 11]})",
        // Beyond the cells of the grid.
        R"({"horFullLaneCount": 1, "nrOfTargets": 122})",
        R"({"horFullLaneCount": 1, "nrOfTunnels": 122})", R"({"horFullLaneCount": 12})",
        R"({"horFullLaneCount": 1, "verPartialLaneCount": 12})",
        // Indices beyond what they index.
        R"({"horFullLaneCount": 1, "CrossingDataOverwrite": {"121": "Tunnel"}})",
        R"({"horFullLaneCount": 1, "CrossingDataOverwrite": {"-1": "Tunnel"}})",
        R"({"horFullLaneCount": 1, "entranceIndicesToSkip": [0, 2]})",
        R"({"horFullLaneCount": 1, "verFullLaneCount": 1, "CustomData": [
              {"MoveCrossingToEntranceOnTargetFilledCommand": {"EntranceToMoveTo": 4}}]})",
        R"({"horFullLaneCount": 1, "horPartialLaneCount": 1, "CustomData": [
              {"MoveCrossingToEntranceOnTargetFilledCommand": {"EntranceToMoveTo": 2}}]})"}) {
    // Expects JsonError itself: another kind of exception fails the test as well.
    EXPECT_THROW(FromJson<BwDetails>(Json::Parse(row)), JsonError) << row;
  }
}

// A band in which the arrows do not lie within their tap areas, or in which those of the largest
// painting reach the counters.
TEST(BWVisualSettings, ABandTooThinOrTooWideForTheArrowsIsToldAndKeepsItsDefault) {
  // One value below the accepted range and one above it; both must fall back to 0.45.
  for (const char* band : {"0.21", "0.51"}) {
    LogCapture log;
    const DataFileStandIn standIn(BWVisualSettings::kFile,
                                  std::string(R"({"frameThickness": )") + band + "}");
    EXPECT_EQ(LoadData<BWVisualSettings>(BWVisualSettings::kFile).frameThickness, 0.45f) << band;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("frameThickness"))) << band;
  }
}

// A painting too small for the least grid is told once, at its size, which keeps its default; the
// row is then the level that it asks for on the usual painting.
TEST_F(LevelGeneratorTest, APaintingBelowTheLeastIsToldAtItsSizeAndTheRowPlays) {
  // The faulty row comes second, so that the report has to name its index, levels[1].
  const DataFileStandIn standIn(BWLevelData::kFile, R"({"levels": [{"horFullLaneCount": 2},
      {"worldSize": [0.45, 0.45], "nrOfCells": [3, 3], "horFullLaneCount": 1}]})");
  const BwDetails row = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("levels[1].worldSize"),
                                                  HasSubstr("from 0.45375 to 5.29"))));
  // The size goes back to its default while the row keeps its 3 x 3 cells, which are large enough
  // on a painting 5 wide. That is why a single report suffices.
  EXPECT_EQ(row.worldSize, Vec2(5, 5));
  BWPaintingModel model = generator.Generate(row, 3, 1);
  ASSERT_EQ(Vec2i(model.GetWidth(), model.GetHeight()), Vec2i(3, 3));
  ASSERT_EQ(model.TargetsData.size(), 1u);
  EXPECT_TRUE(
      PlayerFills(model, model.TargetsEntrances[0], model.GetCellFromIndex(model.TargetsData[0])));
}

// A painting that would stand over the counters is told once, at its place, and stands in the
// middle; its level is the one that the row always gave.
TEST_F(LevelGeneratorTest, APaintingOutOfViewIsToldAtItsPlaceAndStandsInTheMiddle) {
  const DataFileStandIn standIn(BWLevelData::kFile, R"({"levels": [{"horFullLaneCount": 2},
      {"Position": [1, 0, 0], "horFullLaneCount": 1, "verFullLaneCount": 1}]})");
  const BwDetails row = LoadData<BWLevelData>(BWLevelData::kFile).levels.at(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("levels[1].Position"),
                                                  HasSubstr("from -0.145 to 0.145 across"))));
  EXPECT_EQ(row.Position, Vec3(0));
  // The same lanes without a position: equal pictures show that the refused key had no influence
  // on the layout.
  const BwDetails same{.verFullLaneCount = 1, .horFullLaneCount = 1};
  EXPECT_EQ(Picture(generator.Generate(row, 3, 1)), Picture(generator.Generate(same, 3, 1)));
}

// The generator leaves out what the grid has no room for. Such a row is read, and gives the level
// that the generator always built from it: the same as the row that asks for no more than fits,
// or else the same as the record with those numbers.
TEST_F(LevelGeneratorTest, ARowThatAsksForMoreThanFitsPlaysAsTheGeneratorAlwaysBuiltIt) {
  // Full lanes that fit come to 5 on 11 cells and 3 on 7, which is (11 - 1) / 2 and (7 - 1) / 2.
  // Where a row is paired with its own numbers, such as squares from 5 to 2, the record skips the
  // reader, so the comparison shows that reading changes nothing.
  const std::pair<const char*, BwDetails> rows[] = {
      {R"({"horFullLaneCount": 6})", {.horFullLaneCount = 5}},
      {R"({"nrOfCells": [7, 7], "horFullLaneCount": 5, "verFullLaneCount": 5})",
       {.nrOfCells = {7, 7}, .verFullLaneCount = 3, .horFullLaneCount = 3}},
      {R"({"nrOfCells": [19, 7], "horFullLaneCount": 4, "horPartialLaneCount": 1})",
       {.nrOfCells = {19, 7}, .horFullLaneCount = 3}},
      {R"({"horFullLaneCount": 1, "verFullLaneCount": 1, "nrOfSquaresMinMax": [5, 2]})",
       {.verFullLaneCount = 1, .horFullLaneCount = 1, .nrOfSquaresMinMax = {5, 2}}},
      {R"({"horFullLaneCount": 1, "nrOfSquaresMinMax": [0, 1000000]})",
       {.horFullLaneCount = 1, .nrOfSquaresMinMax = {0, 1'000'000}}},
      {R"({"horFullLaneCount": 1, "nrOfSquaresMinMax": [2147483647, -2147483648]})",
       {.horFullLaneCount = 1, .nrOfSquaresMinMax = {INT_MAX, INT_MIN}}},
      {R"({"horFullLaneCount": 4, "horPartialLaneCount": 2, "verFullLaneCount": 2})",
       {.verFullLaneCount = 2, .horFullLaneCount = 4, .horPartialLaneCount = 2}},
      {R"({"horFullLaneCount": 2, "verFullLaneCount": 2, "nrOfTunnels": 61})",
       {.verFullLaneCount = 2, .horFullLaneCount = 2, .nrOfTunnels = 61}},
  };
  for (const auto& [text, built] : rows) {
    SCOPED_TRACE(text);
    const BwDetails row = FromJson<BwDetails>(Json::Parse(text));
    for (int seed = 0; seed < 20; ++seed) {
      BWPaintingModel model = generator.Generate(row, seed, 1);
      const BWPaintingModel before = generator.Generate(built, seed, 1);
      ASSERT_EQ(Picture(model), Picture(before)) << seed;
      ASSERT_EQ(model.Entrances, before.Entrances);
      ASSERT_EQ(model.TargetsEntrances, before.TargetsEntrances);
      // Equal boards could still be equally wrong, so the stored solution is played as well.
      for (std::size_t move = 0; move < model.TargetsData.size(); ++move) {
        ASSERT_TRUE(PlayerFills(model, model.TargetsEntrances[move],
                                model.GetCellFromIndex(model.TargetsData[move])));
      }
    }
  }
  // The generator tells what it could not lay, as it always did.
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::AnyOf(HasSubstr("fitting Y-value"),
                                                             HasSubstr("Tried all entrances"))));
}

// Every count at its bound on the largest grid that the screen shows, on the largest painting. So
// many targets leave no moves that the counter could show.
TEST_F(LevelGeneratorTest, ARowAtEveryLimitIsBuiltAndSolved) {
  // 34 * 34 = 1156 is the number of cells, the bound for the counts of crossings, targets and
  // squares, while 34 bounds the lanes. ExtraMoves has to be -1, since 1156 targets would break
  // the limit of 999 moves.
  const BwDetails row = FromJson<BwDetails>(Json::Parse(R"({"worldSize": [5.29, 5.29],
      "nrOfCells": [34, 34], "verFullLaneCount": 34, "verPartialLaneCount": 34,
      "horFullLaneCount": 34, "horPartialLaneCount": 34, "nrOfWhiteCrossings": 1156,
      "nrOfRedCrossings": 1156, "nrOfTunnels": 1156, "nrOfBumps": 1156, "nrOfTargets": 1156,
      "maxNrOfCrossingsPerTarget": 1156, "nrOfSquaresMinMax": [1156, 1156], "ExtraMoves": -1})"));
  for (int seed = 0; seed < 5; ++seed) {
    BWPaintingModel model = generator.Generate(row, seed, 1);
    // 16 columns and 16 rows with two ends each make 64, the (34 - 1) / 2 that fit in either
    // direction.
    ASSERT_EQ(model.Entrances.size(), 64u);  // Every line has a full lane.
    // Fewer targets than asked for are accepted, but with none the loop below would pass without
    // testing a move.
    ASSERT_FALSE(model.TargetsData.empty());
    for (std::size_t move = 0; move < model.TargetsData.size(); ++move) {
      ASSERT_TRUE(PlayerFills(model, model.TargetsEntrances[move],
                              model.GetCellFromIndex(model.TargetsData[move])));
    }
  }
  log.TakeErrors();
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
