/*
 * Checks the rules by which a cube moves over a small board and what its run leaves behind.
 * HashBoard lays columns 3 and 7 and rows 3 and 7 on 11 x 11 cells, and entrance 0 sends the cube
 * along row 3 from the left. SimulateRun reports a run, ExecuteEntrance also applies it, and
 * CanPuzzleBeSolved replays the stored targets and entrances. Flips, tunnel pairs, path finding
 * and the writing of tile states are tested on their own.
 */
#include <gmock/gmock.h>

#include "galleries/boogie_woogie/rules/astar.h"
#include "tests/galleries/boogie_woogie/test_boards.h"
#include "tests/support/log_capture.h"

namespace vlmr::ZeduzeDuraru {
namespace {

using enum TileState;
using testing::ElementsAre;
using testing::HasSubstr;

// Right and left are as seen by the moving cube, and y grows upwards: a cube heading along row 3
// that turns right runs down to (3, 0).
constexpr TileState kRight = ClockWiseBlock, kLeft = CounterClockWiseBlock;

TEST(StepRule, LeadsACubeFromTheLeftThroughEachKindOfCrossing) {
  // A turn that is barred falls back to straight on, then to the opposite turn, and never to the
  // way back. In count a tunnel adds one for each end used and a victory adds three: victory and a
  // turn make 3 + 1 = 4, victory and a new tunnel 3 + 2 = 5.
  const struct {
    const char* what;
    Placed crossings;
    bool tail;
    std::vector<Vec2i> blocked;
    Vec2i stop;
    int count;
  } cases[] = {
      {"straight to the far edge", {}, false, {}, {10, 3}, 0},
      {"up to an obstacle", {}, false, {{5, 3}}, {4, 3}, 0},
      {"no way in", {}, false, {{0, 3}}, kStopCell, 0},
      {"right", {{{3, 3}, kRight}}, false, {}, {3, 0}, 1},
      {"right barred: straight", {{{3, 3}, kRight}}, false, {{3, 2}}, {10, 3}, 1},
      {"both barred: left", {{{3, 3}, kRight}}, false, {{3, 2}, {4, 3}}, {3, 10}, 1},
      {"never back", {{{3, 3}, kRight}}, false, {{3, 2}, {4, 3}, {3, 4}}, {3, 3}, 1},
      {"left", {{{3, 3}, kLeft}}, false, {}, {3, 10}, 1},
      {"both barred: right", {{{3, 3}, kLeft}}, false, {{3, 4}, {4, 3}}, {3, 0}, 1},
      {"bounce", {{{7, 3}, BounceBlock}}, false, {}, {0, 3}, 1},
      {"bounce into its own tail", {{{7, 3}, BounceBlock}}, true, {}, {7, 3}, 1},
      {"tunnel", {{{3, 3}, Tunnel}, {{7, 7}, Tunnel}}, false, {}, {10, 7}, 2},
      {"blocked partner", {{{3, 3}, Tunnel}, {{7, 7}, Tunnel}}, false, {{7, 7}}, {3, 3}, 1},
      {"victory, then a turn", {{{1, 3}, Victory}, {{3, 3}, kRight}}, false, {}, {3, 10}, 4},
      {"bounces become tunnels",
       {{{1, 3}, Victory}, {{3, 3}, BounceBlock}, {{7, 7}, BounceBlock}},
       false,
       {},
       {10, 7},
       5},
  };
  for (const auto& c : cases) {
    BWPaintingModel model = HashBoard(c.crossings, c.tail);
    for (const Vec2i& cell : c.blocked) model.SetStaticData(cell, NonWalkable);
    const CubeRun run = model.SimulateRun(0);
    EXPECT_EQ(run.StopCell(), c.stop) << c.what;
    EXPECT_EQ(run.crossings, c.count) << c.what;
    // Asked after the run. In the case with a tail the path covers the entrance's own cell, so
    // this also shows that a simulation leaves the board unblocked.
    EXPECT_EQ(model.IsEntranceOpen(0), c.stop != kStopCell) << c.what;
  }
}

TEST(StepRule, AnEntranceIsNoTunnelsPartner) {
  // As an index, the entrance (-1, 3) would be the cell (10, 2).
  BWPaintingModel model = HashBoard({{{0, 3}, Tunnel}, {{10, 2}, Tunnel}});
  // 3 * 11 - 1 = 32 = 2 * 11 + 10, so by index alone the partner would look like the cell that the
  // cube came from.
  EXPECT_EQ(model.DetermineNextCellTunnel({0, 3}, {-1, 3}, Direction::Right), Vec2i(10, 2));
}

TEST(StepRule, ARunBlocksItsStopCellAndWithATailItsWholePath) {
  for (const bool tail : {false, true}) {
    BWPaintingModel model = HashBoard({}, tail).DeepCopy();
    EXPECT_EQ(model.ExecuteEntrance(0), Vec2i(10, 3));
    // Entrance 5 is the right end of row 3 and opens onto (10, 3), where the cube now stands.
    EXPECT_FALSE(model.IsEntranceOpen(5));
    // Entrance 2 comes down column 3. A tail along row 3 stops it above the crossing, at (3, 4);
    // without one it runs through to (3, 0).
    EXPECT_EQ(model.ExecuteEntrance(2), tail ? Vec2i(3, 4) : Vec2i(3, 0));
  }
}

TEST(StepRule, TwoFlipsRestoreEveryKindAndKeepThePartners) {
  BWPaintingModel model = HashBoard({{{3, 3}, Tunnel},
                                     {{7, 7}, Tunnel},
                                     {{3, 7}, BounceBlock},
                                     {{7, 3}, BounceBlock},
                                     {{5, 3}, kLeft},
                                     {{1, 3}, Victory}});
  const std::string before = Picture(model);
  model.FlipCrossingsLogically();
  // Row 3 after one flip: the victory stays, the tunnel has become a bounce, left has become
  // right, and the bounce a tunnel.
  EXPECT_THAT(Picture(model), HasSubstr("+V+B+R+T+++"));
  model.FlipCrossingsLogically();
  EXPECT_EQ(Picture(model), before);
  EXPECT_EQ(model.StaticData()(3, 3).destinationIndex, model.GetCellIndex({7, 7}));
  // The bounces were paired while they were tunnels and keep that partner after they have turned
  // back.
  EXPECT_EQ(model.StaticData()(3, 7).destinationIndex, model.GetCellIndex({7, 3}));
}

TEST(StepRule, ACrossingThatCannotFlipLosesItsObstacleAndKeepsTheRoad) {
  LogCapture log;
  BWPaintingModel model = HashBoard({{{3, 3}, BounceBlock}});
  // Two obstacles in one cell make a state that has no counterpart to flip to.
  model.SetStaticData({3, 3}, BounceBlock | kRight);
  model.FlipCrossingsLogically();
  EXPECT_EQ(model.GetStaticState({3, 3}) & ObstacleTileMask, None);
  EXPECT_TRUE(IsState(model.GetStaticState({3, 3}), Road));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[FlipState] Trying to flip state")));
}

TEST(StepRule, AnOddNumberOfNewTunnelsAllStayUnpaired) {
  LogCapture log;
  BWPaintingModel model = HashBoard(
      {{{1, 3}, Victory}, {{3, 3}, BounceBlock}, {{7, 3}, BounceBlock}, {{7, 7}, BounceBlock}});
  // The victory turns three bounces into tunnels. None gets a partner, so the cube stops on the
  // first, with one error for the odd number and one for the missing destination.
  EXPECT_EQ(model.ExecuteEntrance(0), Vec2i(3, 3));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("event amount of tunnelGOs"), HasSubstr("no destination")));
}

TEST(StepRule, AnEndlessRunEndsBeforeItRepeatsAndCountsForNothing) {
  // A victory has replaced one end of the tunnel, so the cube is thrown back onto its own way.
  BWPaintingModel model = HashBoard({{{1, 3}, Tunnel}, {{3, 3}, Victory}, {{7, 3}, Tunnel}});
  // The tunnel at (7, 3) still has (1, 3) as its destination. Each lap passes two victories, whose
  // flips cancel out, so the cube meets the same board again.
  model.SetStaticData({1, 3}, Victory);

  const CubeRun run = model.SimulateRun(0);
  EXPECT_TRUE(run.loops);
  EXPECT_EQ(run.StopCell(), kStopCell);
  // Cells 0 to 7 of row 3 are eight, and the landing on (1, 3) is the ninth.
  EXPECT_EQ(run.path.size(), 9u);  // Up to the tunnel, and the jump.

  // Even the last cell of the path does not count as reached, because a loop has no stop cell.
  model.TargetsData = {model.GetCellIndex(run.path.back().GridPos)};
  model.TargetsEntrances = {0};
  EXPECT_FALSE(model.CanPuzzleBeSolved());
  LevelGenerator::GenerateTargets(model, 0);
  EXPECT_THAT(model.TargetsData, testing::IsEmpty());
}

TEST(StepRule, TheReplayFollowsTheStoredSolutionOnTheSettledBoard) {
  BWPaintingModel model = HashBoard({}, true);
  model.TargetsData = {model.GetCellIndex({10, 3}), model.GetCellIndex({3, 4})};
  model.TargetsEntrances = {0, 2};
  EXPECT_TRUE(model.CanPuzzleBeSolved());
  // The replay lays tails as it goes, so a second call would fail if they stayed on the board.
  EXPECT_TRUE(model.CanPuzzleBeSolved()) << "a replay must leave no tail behind";

  // The first run now stops at (6, 3), short of its target.
  model.SetStaticData({7, 3}, NonWalkable);
  EXPECT_FALSE(model.CanPuzzleBeSolved());
  // Row 3 is still blocked, but targets that are already filled need no run, so nothing is left to
  // fail.
  model.SetStaticData({10, 3}, FilledTarget);
  model.SetStaticData({3, 4}, FilledTarget);
  EXPECT_TRUE(model.CanPuzzleBeSolved());
}

TEST(Astar, FindsAShortestWayAlongTheLanes) {
  BWPaintingModel model = HashBoard({});
  Astar finder(model.StaticData());
  // 7 steps across and 7 up make 14, and with the starting cell 15 cells.
  EXPECT_EQ(finder.FindPath({0, 3}, {7, 10}).size(), 15u);
  // The start may lie off the lanes, a start that is also the goal is listed twice, and a goal off
  // the lanes gives an empty path.
  EXPECT_THAT(finder.FindPath({2, 2}, {3, 3}), ElementsAre(Vec2i(2, 2), Vec2i(3, 2), Vec2i(3, 3)));
  EXPECT_THAT(finder.FindPath({3, 3}, {3, 3}), ElementsAre(Vec2i(3, 3), Vec2i(3, 3)));
  EXPECT_THAT(finder.FindPath({0, 3}, {5, 5}), testing::IsEmpty());
}

TEST(TileState, AWriteReplacesTheObstacleOrTheColourAndKeepsTheRest) {
  TileState state = Road | kRight | UsedCrossing;
  SetState(state, Victory);
  EXPECT_EQ(PrintTileStateArray(state), "(Road,Victory,UsedCrossing,)");
  // Road gives way to the colour, so the two share one group, while the obstacle and the crossing
  // mark stay.
  SetState(state, BuildingRed | NonWalkable);
  EXPECT_EQ(state, BuildingRed | NonWalkable | Victory | UsedCrossing);
  // The short form has no entry for this combination of flags and throws.
  EXPECT_THROW(TileStateToShortString(state), std::out_of_range);
}

}  // namespace
}  // namespace vlmr::ZeduzeDuraru
