/*
 * Checks the rules of a painting without a scene: where lines may start, how they cut planes,
 * which colour moves are valid, and how moves follow one another. The fixture builds a controller
 * from a row of moves, and its helpers pick a move by index, read the offered actions and execute
 * one, after which the tests look at the model. The last two tests build controllers of their own,
 * with rows that suit the order of moves and a failing generation.
 */
#include "galleries/composition/rules/puzzle_generator.h"
#include "tests/galleries/composition/rules_fixture.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Points = std::vector<Vec2i>;

struct CompositionPainting : CompositionRules {
  // The values are indices into the list of moves in Start, so both must keep the same order.
  enum Move { kRightLine, kDownLine, kUpDown, kLeftRight, kRed, kAroundBlue };

  void SetUp() override { Start(false); }
  void Start(bool diamond) {
    auto row = Row(5, {"Right", "Down", "UpDown", "LeftRight", "Red", "AroundBlue"});
    row.IsDiamond = diamond;
    painting.emplace(nullptr, row, random).StartPuzzle();
  }
  // Leaves move selected as the next one. It suits line moves alone: the cast to a reference
  // throws std::bad_cast for another kind of action.
  Points Offered(Move move) {
    painting->SetNextMove(move);
    Points points;
    for (const ActionPtr& action : painting->PuzzleActions()) {
      points.push_back(dynamic_cast<const CompRGBLineAction&>(*action).lineStartGridPos);
    }
    return points;
  }
  void Perform(Move move, std::size_t index) {
    painting->SetNextMove(move);
    ActionPtr(painting->PuzzleActions().at(index))->actionOnExecute();
  }
  // A start that isn't offered gives an index equal to the size, and at() in Perform then throws
  // instead of drawing some other line.
  void Draw(Move move, Vec2i from) {
    const Points offered = Offered(move);
    Perform(move, std::ranges::find(offered, from) - offered.begin());
  }
  CompRGBPaintingModel& Model() { return painting->PaintingModel(); }
  Points Corners(int plane) { return Model().planes.at(plane).PlanePoints(); }

  std::optional<CompRGBPaintingController> painting;
};

TEST_F(CompositionPainting, LinesStartOnAnEdgeOrOnAnotherLine) {
  // The grid runs from 0 to 4. Heights 0 and 4 are missing because a line there would run along
  // the border.
  EXPECT_EQ(Offered(kRightLine), (Points{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_THAT(Offered(kUpDown), IsEmpty());
  Draw(kRightLine, {0, 2});
  EXPECT_EQ(Offered(kRightLine), (Points{{0, 1}, {0, 3}}));
  EXPECT_EQ(Offered(kDownLine), (Points{{1, 2}, {1, 4}, {2, 2}, {2, 4}, {3, 2}, {3, 4}}));
  EXPECT_THAT(Offered(kLeftRight), IsEmpty());
  Draw(kDownLine, {2, 4});
  EXPECT_EQ(Model().lines.back().end, Vec2i(2, 2));
  // (2, 2) is left out because the line from (2, 4) already ends there from above. Below that
  // point the plane is still whole, so a down line may start from it.
  EXPECT_EQ(Offered(kUpDown), (Points{{1, 2}, {3, 2}}));
  EXPECT_THAT(Offered(kDownLine), testing::Contains(Vec2i(2, 2)));

  Start(true);
  EXPECT_EQ(Corners(0), (Points{{2, 0}, {4, 2}, {2, 4}, {0, 2}}));
  // In a diamond a corner can be a start: from (0, 2) the line crosses the inside to (4, 2).
  EXPECT_EQ(Offered(kRightLine), (Points{{0, 2}, {1, 1}, {1, 3}}));
  EXPECT_EQ(Offered(kDownLine), (Points{{1, 3}, {2, 4}, {3, 3}}));
}

TEST_F(CompositionPainting, ACutAppendsTheUpperOrRightPartFirstAndKeepsTheColour) {
  Perform(kRed, 0);
  const CompRGBPaintingModel before = Model();
  // Called this way, CastLine reports where the line would end and leaves the model as it was.
  EXPECT_EQ(painting->CastLine({0, 2}, kRight, false), Vec2i(4, 2));
  EXPECT_EQ(Model(), before);

  Draw(kRightLine, {0, 2});
  EXPECT_EQ(Corners(0), (Points{{0, 2}, {4, 2}, {4, 4}, {0, 4}}));
  EXPECT_EQ(Corners(1), (Points{{0, 2}, {4, 2}, {0, 0}, {4, 0}}));
  EXPECT_EQ(before.PlaneCount(), 1);
  Draw(kUpDown, {1, 2});
  // The line cuts both halves at x = 1, giving four planes. The lower half was last in the list
  // and is cut first, so its right part ends up at 0 and the left part of the upper half at 3.
  EXPECT_EQ(Corners(0), (Points{{1, 2}, {1, 0}, {4, 2}, {4, 0}}));
  EXPECT_EQ(Corners(3), (Points{{1, 2}, {1, 4}, {0, 2}, {0, 4}}));
  EXPECT_THAT(Model().GetUsedPlaneMaterialIndices(), ElementsAre(1));
  // Planes 0 and 3 meet in the single point (1, 2).
  EXPECT_THAT(Model().Neighbours()[0], ElementsAre(1, 2, 3)) << "a corner counts";
}

TEST_F(CompositionPainting, TheGeneratorIsKeptFromColoursThatChangeNothingOrWipeOneOut) {
  const CompRGBColorMove& red = *AsColorMove(CompRGBPuzzleMove::Named("Red"));
  const CompRGBColorMove& around = *AsColorMove(CompRGBPuzzleMove::Named("AroundBlue"));
  std::string reason;
  // The flag excuses the loss of the starting colour. It doesn't excuse the loss of red, as
  // KillsColor shows further down.
  EXPECT_TRUE(red.IsValidNextColorMove(0, Model(), true));
  EXPECT_FALSE(red.IsValidNextColorMove(0, Model(), false, &reason));
  EXPECT_THAT(reason, HasSubstr("Rect 0 kills a color"));
  // A lone plane has nothing around it to paint. The exact comparison also shows that the earlier
  // reason is replaced, not added to.
  EXPECT_FALSE(around.IsValidNextColorMove(0, Model(), true, &reason));
  EXPECT_EQ(reason, "- Rect 0 doesn't change any colors.\n");

  Draw(kRightLine, {0, 2});
  Perform(kRed, 0);
  EXPECT_TRUE(around.KillsColor(1, Model(), true));
  painting->SetNextMove(kAroundBlue);
  EXPECT_EQ(painting->PuzzleActions().size(), 2u) << "the player may paint anything";
  const Simulation simulation;
  Perform(kAroundBlue, 0);
  EXPECT_THAT(Model().GetUsedPlaneMaterialIndices(), ElementsAre(1, 2));
}

TEST_F(CompositionRules, MovesCycleInOrderOrOncePerPassAtRandom) {
  CompRGBPaintingController painting(nullptr, Row(5, {"Red", "Right", "Down"}), random);
  std::vector<int> order;
  painting.onNextMove.Connect(painting, [&](int index) { order.push_back(index); });
  painting.StartPuzzle();
  for (int i = 0; i < 3; ++i) painting.GoToNextMove();
  EXPECT_FALSE(painting.SetNextMove(3));
  painting.OnStartPuzzleCreateYourOwnPainting();
  // StartPuzzle gives the first 0 and the three steps give 1, 2, 0. The refused index 3 leaves no
  // entry, and the exchange empties the list for the random part.
  EXPECT_THAT(std::exchange(order, {}), ElementsAre(0, 1, 2, 0, 1));

  painting.OnStartPuzzleRandom();
  while (order.size() < 12) painting.GoToRandomNextMove();
  for (std::size_t pass = 0; pass < order.size(); pass += 3) {
    // The end is written as pointer plus 3 because order[pass + 3] would index past the list in
    // the last pass, where pass is 9.
    EXPECT_THAT(std::vector(&order[pass], &order[pass] + 3),
                testing::UnorderedElementsAre(0, 1, 2));
  }
}

TEST_F(CompositionRules, ADeadEndIsTriedWithNinetyNineMoreSeeds) {
  CompRGBPaintingController painting(nullptr, Row(5, {"UpDown"}), random);
  const Simulation simulation;
  EXPECT_FALSE(CompRGBPuzzleGenerator::GeneratePuzzle(7, painting));
  // An up-down line needs a line to start from, so each try on the empty painting fails. Being
  // equal to a fresh Random(106) means the last try used seed 106 and drew no number from it.
  EXPECT_EQ(random, Random(7 + 99));
  EXPECT_THAT(log.Errors(), ElementsAre("Didn't manage to generate puzzle after 100 trycounts"));
}

}  // namespace
}  // namespace vlmr::CompositionRedBlueYellow
