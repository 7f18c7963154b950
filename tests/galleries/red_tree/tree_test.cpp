#include "galleries/red_tree/rules/tree.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <tuple>

#include "engine/storage/data_file.h"
#include "galleries/red_tree/rules/branch_strip.h"
#include "galleries/red_tree/rules/stroke.h"
#include "galleries/red_tree/rules/tree_game_data.h"

namespace vlmr::RedTree {
namespace {

using testing::ElementsAre;

TreeSettings Shipped() { return TryLoadData<TreeSettings>(TreeSettings::kFile).value(); }

std::vector<Vec2> StrokeThrough(const std::vector<Vec2>& path) {
  Stroke stroke(path.front(), 0);
  for (const Vec2& point : path) stroke.UpdateLine(point, 0);
  return stroke.Points();
}

// Space colonisation at its plainest: in every pass, every leaf looks at every piece.
std::vector<Vec3> GrowPlainly(int count, Vec3 root, const Crown& crown,
                              const TreeSettings& settings, Random& random) {
  std::vector<Vec3> leaves;
  for (int i = 0; i < count; ++i) {
    const Vec2 unit = random.InsideUnitCircle();
    const float x =
        (crown.leafEllipsRadius.x + random.Float(0, settings.EllipsRadiusOffset)) * unit.x;
    const float y =
        (crown.leafEllipsRadius.y + random.Float(0, settings.EllipsRadiusOffset)) * unit.y;
    leaves.push_back(Vec3(x, y, root.z) + crown.leafOrigin);
  }
  const float reached = random.Float(settings.MinLeafDistance.x, settings.MinLeafDistance.y);
  const float reach = random.Float(settings.MaxLeafDistance.x, settings.MaxLeafDistance.y);
  std::vector<Vec3> places{root}, directions{{0, 1, 0}};
  std::vector<int> parents{-1};
  // Without a climb, the root has a branch where the chain from the newest piece to it is long
  // enough.
  const auto hasABranch = [&] {
    int chain = 0;
    for (int i = static_cast<int>(places.size()) - 1; i >= 0; i = parents[i]) ++chain;
    return chain >= settings.MinAmountOfBranchPieces;
  };
  // The leaves that would leave the tree without a branch pull on its newest piece: the last
  // leaves, and those of a tree whose growth ends without one, until it has one.
  const auto pullOnTheNewest = [&](std::map<std::size_t, Vec3>& on) {
    const std::size_t newest = places.size() - 1;
    Vec3& pull = on.try_emplace(newest, directions[newest]).first->second;
    for (const Vec3& leaf : leaves) pull += Normalized(leaf - places[newest]);
  };
  const auto grow = [&](const std::map<std::size_t, Vec3>& from) {
    for (const auto& [i, pull] : from) {
      directions.push_back(Normalized(pull) + settings.GrowOffset);
      places.push_back(places[i] + directions.back() * settings.BranchLength);
      parents.push_back(static_cast<int>(i));
    }
  };
  for (int idle = 0, first = 0; idle < settings.GrowIterationsBeforeStop; first = 1) {
    std::map<std::size_t, Vec3> pulls;
    const auto isReached = [&](const Vec3& leaf) {
      const auto squared = [&](std::size_t i) {
        const Vec2 between(leaf - places[i]);
        return Dot(between, between);
      };
      std::optional<std::size_t> nearest;
      for (std::size_t i = first; i < places.size(); ++i) {
        if (squared(i) < reached * reached) return true;
        if (squared(i) <= reach * reach && (!nearest || squared(i) < squared(*nearest)))
          nearest = i;
      }
      if (!nearest) return false;
      pulls.try_emplace(*nearest, directions[*nearest]).first->second +=
          Normalized(leaf - places[*nearest]);
      return false;
    };
    std::vector<Vec3> left;
    for (const Vec3& leaf : leaves) {
      if (!isReached(leaf)) left.push_back(leaf);
    }
    if (left.empty() && !leaves.empty() && !hasABranch()) {
      pullOnTheNewest(pulls);
    } else {
      if (left.size() == leaves.size()) ++idle;
      leaves = std::move(left);
    }
    grow(pulls);
  }
  // A growth that ends without a branch, its leaves all out of reach of the steps that they pull.
  while (!leaves.empty() && !hasABranch()) {
    std::map<std::size_t, Vec3> newest;
    pullOnTheNewest(newest);
    grow(newest);
  }
  return places;
}

// Any row of the growth's numbers within their ranges, with a crown about the canvas. Leaves that
// branches step past, which pull on until the tree stops, come often.
std::pair<TreeSettings, Crown> AnyGrowth(Random& rows) {
  TreeSettings settings;
  settings.EllipsRadiusOffset = rows.Float(-20, 20);  // It takes any number.
  // Beyond the crown, every leaf is reached at once.
  settings.MinLeafDistance = rows.Int(0, 2) == 0 ? Vec2(0.01f, rows.Float(0.01f, 0.1f))
                                                 : Vec2(rows.Float(-12, 12), rows.Float(-12, 12));
  settings.MaxLeafDistance = Vec2(rows.Float(0.1f, 100), rows.Float(0.1f, 100));
  // Steps about the canvas half the time, and otherwise any that the range takes, spread evenly
  // over its powers of ten.
  using Step = decltype(settings.BranchLength);
  settings.BranchLength =
      rows.Int(0, 1) == 0
          ? rows.Float(Step::kLeast, 40)
          : std::min(std::pow(10.0f, rows.Float(std::log10(Step::kLeast), std::log10(Step::kMost))),
                     float{Step::kMost});
  // Offsets that at most turn a step from its leaves half the time, and otherwise any that the
  // range takes, which mostly outweigh their pull.
  constexpr float kLongest = TreeSettings::kLongestGrowOffset;
  const float each = rows.Int(0, 1) == 0 ? 1 : kLongest;
  Vec3 offset(rows.Float(-each, each), rows.Float(-each, each), rows.Float(-each, each));
  if (Length(offset) > kLongest) offset = offset * (kLongest / Length(offset));
  settings.GrowOffset = offset;
  settings.GrowIterationsBeforeStop = rows.Int(1, 40);
  const Crown crown{
      1, {rows.Float(-5, 5), rows.Float(-5, 5), 0}, {rows.Float(0, 9), rows.Float(0, 7)}};
  return {settings, crown};
}

TEST(Tree, GrowsAsIfEveryLeafLookedAtEveryPieceInEveryPass) {
  Random rows(5);
  for (int row = 0; row < 200; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.SubTrunkSearchLeafMaxTryCount = 0;  // The plain growth has no climb.
    const int seed = row, leaves = rows.Int(1, 80);
    Random random(seed), same(seed);
    Tree tree(leaves, {0, 0, 1}, 1, crown, settings, random);
    while (tree.IsGrowing()) tree.GrowOnePass();
    std::vector<Vec3> places;
    for (const BranchPiece& piece : tree.Bones().branchPieces) places.push_back(piece.pos);

    ASSERT_TRUE(places == GrowPlainly(leaves, {0, 0, 1}, crown, settings, same)) << row;
    EXPECT_EQ(random, same);
  }
}

// Each of the pieces of a tree, by place, direction and parent.
std::vector<std::tuple<Vec3, Vec3, int>> PiecesOf(const Tree& tree) {
  std::vector<std::tuple<Vec3, Vec3, int>> pieces;
  for (const BranchPiece& piece : tree.Bones().branchPieces)
    pieces.emplace_back(piece.pos, piece.dir, piece.parent);
  return pieces;
}

TEST(Tree, GrowsTheSameWhereverItsPassesAreCut) {
  Random rows(9), cuts(3);
  for (int row = 0; row < 200; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.SubTrunkSearchLeafMaxTryCount = rows.Int(0, 60);
    settings.SubTrunkGrowDirMinMaxAngle = Vec2(rows.Float(0, 180), rows.Float(0, 180));
    const int leaves = rows.Int(1, 80);
    Random random(row), same(row);
    Tree whole(leaves, {0, -3, 1}, 1, crown, settings, random);
    Tree cut(leaves, {0, -3, 1}, 1, crown, settings, same);
    while (whole.IsGrowing()) whole.GrowOnePass();
    // Cut after any leaf, or at the end of a pass.
    while (cut.IsGrowing()) cut.GrowUntil([&] { return cuts.Int(0, 4) == 0; });

    ASSERT_TRUE(PiecesOf(cut) == PiecesOf(whole)) << row;
    EXPECT_EQ(cut.LeavesLeft(), whole.LeavesLeft());
  }
}

TEST(Tree, ClimbsUntilALeafIsWithinReach) {
  const TreeSettings settings{
      .EllipsRadiusOffset = 0, .SubTrunkGrowDirMinMaxAngle = {90, 90}, .BranchLength = 1};
  Random random;
  const auto piecesBelow = [&](float height) {
    Tree tree(1, {}, 1, {1, {0, height, 0}, {}}, settings, random);
    while (tree.IsClimbing()) tree.GrowUntil([] { return true; });
    return tree.Bones().branchPieces.size();
  };
  EXPECT_EQ(piecesBelow(4.5f), 1u);
  EXPECT_EQ(piecesBelow(11.5f), 8u);
  EXPECT_EQ(piecesBelow(100), 31u);
}

// What a cut leaves: each piece's width, mark, colour and branches, and each branch.
using Cut = std::pair<std::vector<std::tuple<float, bool, Color, std::vector<int>>>,
                      std::vector<std::tuple<std::vector<int>, float, float>>>;
Cut CutOf(const Skeleton& skeleton) {
  Cut cut;
  for (std::size_t i = 0; i < skeleton.branchPieces.size(); ++i) {
    const BranchPiece& piece = skeleton.branchPieces[i];
    cut.first.emplace_back(piece.width, piece.handled, piece.DrawColor(),
                           skeleton.ChildBranches(static_cast<int>(i)));
  }
  for (const Branch& branch : skeleton.branches)
    cut.second.emplace_back(branch.branchPieces, branch.maxWidth, branch.minWidth);
  return cut;
}

TEST(Skeleton, IsCutIntoTheSameBranchesHoweverTheWorkIsSliced) {
  Random rows(11), cuts(4);
  for (int row = 0; row < 300; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.MinAmountOfBranchPieces = rows.Int(0, 100);
    settings.MinimumBranchThickness = rows.Float(0, 1);
    settings.SubTrunkAreaMultiplier2 = rows.Float(0, 2);
    const int leaves = rows.Int(1, 80);
    Random random(row);
    Tree whole(leaves, {0, -3, 1}, 1, crown, settings, random);
    while (whole.IsGrowing()) whole.GrowOnePass();
    Tree sliced = whole;
    Random same = random;
    // A tree is cut afresh when it is drawn again.
    if (row % 2 == 1) sliced.CutIntoBranches(cuts);

    const bool rooted = whole.CutIntoBranches(random);
    BranchCutter cutter = sliced.Cutter();
    while (!cutter.CutUntil([&] { return cuts.Int(0, 3) == 0; }, same)) continue;
    ASSERT_EQ(cutter.HasRoot(), rooted) << row;
    ASSERT_TRUE(CutOf(sliced.Bones()) == CutOf(whole.Bones())) << row;
    EXPECT_EQ(same, random) << row;
  }

  // Every slice out of time at once, over a skeleton of many thousand pieces: a fork every tenth.
  Skeleton skeleton{.branchPieces = {{}}};
  for (int i = 1; i < 20'000; ++i) skeleton.branchPieces.push_back({.parent = i - 1 - i % 10 / 9});
  Skeleton whole = skeleton;
  Random random, same;
  const TreeSettings settings{.MinAmountOfBranchPieces = 1};
  ASSERT_TRUE(CreateBranchData(whole, 2, settings, random));
  BranchCutter cutter(skeleton, 2, settings);
  int slices = 1;
  while (!cutter.CutUntil([] { return true; }, same)) ++slices;
  EXPECT_TRUE(cutter.HasRoot());
  EXPECT_TRUE(CutOf(skeleton) == CutOf(whole));
  EXPECT_EQ(same, random);
  EXPECT_GT(slices, 1000);
  EXPECT_GT(whole.branches.size(), 100u);
}

// Twigs on one joint each take its width, multiplied, so their widths grow as the multiplier to the
// power of the twigs before them. Up to what a float holds, and holds apart from the tip's width,
// each is exactly so wide; beyond, each is as wide as that, and every width of every branch is a
// number.
TEST(Skeleton, SideBranchesMultiplyTheirJointsWidthsUpToTheWidestThatAFloatHolds) {
  constexpr double kMost = std::numeric_limits<float>::max();
  constexpr std::size_t kTwigs = 300;
  Skeleton star{.branchPieces = {{}}};
  for (std::size_t i = 0; i < kTwigs; ++i) star.branchPieces.push_back({.parent = 0});
  using Tip = decltype(TreeSettings::MinimumBranchThickness);
  for (const float tip : {0.1f, float{Tip::kMost}, float{Tip::kLeast}}) {
    for (const float multiplier : {2.0f, -2.0f}) {
      SCOPED_TRACE(fmt::format("tip {}, multiplier {}", tip, multiplier));
      const TreeSettings settings{.MinAmountOfBranchPieces = 1,
                                  .MinimumBranchThickness = tip,
                                  .SubTrunkAreaMultiplier2 = multiplier};
      Skeleton skeleton = star;
      Random random;
      ASSERT_TRUE(CreateBranchData(skeleton, 1, settings, random));
      ASSERT_EQ(skeleton.branches.size(), kTwigs);
      // The first runs from the newest twig to the root, which each later one takes as its joint.
      double width = 1;
      int widest = 0;
      for (const Branch& branch : skeleton.branches) {
        const bool apart = (width < 0) != (tip < 0);
        const double most = apart ? kMost - std::abs(double{tip}) : kMost;
        if (std::abs(width) <= most) {
          EXPECT_EQ(branch.maxWidth, width);
        } else {
          EXPECT_FLOAT_EQ(branch.maxWidth, static_cast<float>(std::copysign(most, width)));
          ++widest;
        }
        for (const float share : {0.0f, 0.3f, 1.0f}) {
          EXPECT_TRUE(std::isfinite(branch.WidthAt(settings.BranchThicknessCurve, share)));
        }
        width = double{branch.maxWidth} * multiplier;
      }
      EXPECT_GT(widest, 50);
    }
  }
}

// Strokes up the middle, along the ground, within the crown, back and forth, and off the canvas.
const std::vector<Vec2> kOddPaths[] = {{{0, -5}, {0, 1}},       {{0, -6.9f}, {0.15f, -6.9f}},
                                       {{0, 2}, {0, 2.15f}},    {{-3, 0}, {3, 0}, {-3, 0}},
                                       {{8.9f, 6.7f}, {22, 8}}, {{-8, -6}, {-12, -22}}};

// Grows each offspring of each stroke in every auction of the table to its end, and shows it to the
// visit, which answers whether to go on.
void GrowEveryOffspring(const TreeSettings& settings, std::span<const std::vector<Vec2>> paths,
                        const std::function<bool(Tree&, Random&, int seed)>& visit) {
  int seed = 0;
  for (const auto& entry : LoadData<TreeGameData>("LevelData/treedata.json").levelData) {
    for (const std::vector<Vec2>& path : paths) {
      Random random(++seed);
      std::vector<Vec2> points = StrokeThrough(path);
      ReverseGenerateTrunk(points, -6.85f, settings, random);
      const Skeleton trunk = BuildTrunk(points, settings);
      OffspringPlanter planter(trunk, entry.GetCrown(), settings);
      for (int i = 0; i < entry.NrOfTrunkOffsprings; ++i) {
        Tree tree = planter.PlantNext(random);
        while (tree.IsGrowing()) tree.GrowOnePass();
        if (!visit(tree, random, seed)) return;
      }
    }
  }
}

TEST(Tree, EveryStrokeGetsAFullAndFiniteCrownInEveryAuction) {
  const TreeSettings settings = Shipped();
  GrowEveryOffspring(settings, kOddPaths, [&](Tree& tree, Random& random, int seed) {
    EXPECT_TRUE(tree.CutIntoBranches(random)) << seed;
    EXPECT_LT(tree.LeavesLeft(), settings.MinNrOfLeaves / 2) << seed;
    for (const BranchPiece& piece : tree.Bones().branchPieces) {
      EXPECT_LT(Length(piece.pos), 40) << seed;
    }
    return !testing::Test::HasFailure();
  });
}

// The shortest first chain of an offspring, from its newest piece to its root, and how many
// offspring have no branch, over the strokes of the table and so many across the canvas, in every
// auction; or until the first offspring without a branch.
struct Chains {
  int shortest = std::numeric_limits<int>::max();
  int withoutBranch = 0;
  int offspring = 0;
};

Chains FirstChains(const TreeSettings& settings, bool untilOneIsLeftOut = false,
                   int strokesAcross = 300) {
  std::vector<std::vector<Vec2>> paths(std::begin(kOddPaths), std::end(kOddPaths));
  Random pick(99);
  for (int i = 0; i < strokesAcross; ++i) {
    std::vector<Vec2> path(pick.Int(2, 6));
    for (Vec2& point : path) point = {pick.Float(-9, 9), pick.Float(-6.75f, 6.75f)};
    paths.push_back(path);
  }
  Chains chains;
  GrowEveryOffspring(settings, paths, [&](Tree& tree, Random& random, int) {
    const auto& pieces = tree.Bones().branchPieces;
    int chain = 0;
    for (int p = static_cast<int>(pieces.size()) - 1; p != BranchPiece::kNoParent;
         p = pieces[p].parent) {
      ++chain;
    }
    ++chains.offspring;
    chains.shortest = std::min(chains.shortest, chain);
    chains.withoutBranch += !tree.CutIntoBranches(random);
    return !untilOneIsLeftOut || chains.withoutBranch == 0;
  });
  return chains;
}

// Each bound of the cut, with the file's growth, and beyond the least passes. An offspring whose
// growth ends with a first chain shorter than the fewest pieces has its leaves pull it on until it
// is that long, so that at the most of them, far beyond what the file's growth gives, it is the
// shortest; beyond, frames of such crowns run over their budget. At one pass, most offspring have
// their first chain so pulled on; with no pass, none has a branch. (The file takes passes from
// where every crown shows beside its trunk, further on: RedTreeBounds.)
TEST(Tree, EveryOffspringOfEveryStrokeHasABranchAtTheBoundsOfItsCut) {
  TreeSettings settings = Shipped();
  settings.MinAmountOfBranchPieces = decltype(settings.MinAmountOfBranchPieces)::kMost;
  const Chains atTheMost = FirstChains(settings, false, /*strokesAcross=*/30);
  EXPECT_GT(atTheMost.offspring, 500);
  EXPECT_EQ(atTheMost.withoutBranch, 0);
  EXPECT_EQ(atTheMost.shortest, settings.MinAmountOfBranchPieces);

  settings = Shipped();
  settings.GrowIterationsBeforeStop = 1;
  EXPECT_EQ(FirstChains(settings).withoutBranch, 0);
  settings.GrowIterationsBeforeStop = 0;
  EXPECT_EQ(FirstChains(settings, /*untilOneIsLeftOut=*/true).withoutBranch, 1);

  // However far a leaf is reached from, no offspring is left out, though a root amid its leaves
  // reaches them all at once: near, far, and at the ends of what a float holds.
  constexpr float kMost = std::numeric_limits<float>::max();
  for (const Vec2& reached : {Vec2(-6.01f), Vec2(6.01f), Vec2(0.016f, 6.46f), Vec2(-10),
                              Vec2(kMost), Vec2(-kMost, kMost)}) {
    SCOPED_TRACE(fmt::format("{} {}", reached.x, reached.y));
    settings = Shipped();
    settings.MinLeafDistance = reached;
    const Chains chains = FirstChains(settings);
    EXPECT_EQ(chains.withoutBranch, 0);
    EXPECT_GE(chains.shortest, settings.MinAmountOfBranchPieces);
  }
}

// The offspring of a painting of that stroke, grown whole with the random numbers that then go on
// to cut them.
std::vector<Tree> GrowOffspring(const std::vector<Vec2>& path, const TreeAuctionDetails& auction,
                                const TreeSettings& settings, Random& random) {
  std::vector<Vec2> points = StrokeThrough(path);
  ReverseGenerateTrunk(points, -6.85f, settings, random);
  const Skeleton trunk = BuildTrunk(points, settings);
  OffspringPlanter planter(trunk, auction.GetCrown(), settings);
  std::vector<Tree> offspring;
  for (int i = 0; i < auction.NrOfTrunkOffsprings; ++i) {
    offspring.push_back(planter.PlantNext(random));
    while (offspring.back().IsGrowing()) offspring.back().GrowOnePass();
  }
  return offspring;
}

// On strokes up through the middle of the narrowest crown of the table, an offspring stands amid
// its leaves and reaches them all at once, within 6.43, and within a
// distance drawn from 0.016 to 6.46. They pull on it instead, and it grows a branch of the fewest
// pieces towards them before they go.
TEST(Tree, AnOffspringThatReachesAllItsLeavesAtOnceGrowsABranchTowardsThem) {
  const TreeAuctionDetails narrowest =
      LoadData<TreeGameData>("LevelData/treedata.json").levelData.at(2);
  ASSERT_EQ(narrowest.Category, "Animals");
  const struct {
    Vec2 reached;
    int seed;
    std::vector<Vec2> path;
  } rows[] = {{Vec2(6.43f), 23, {{-1.03908515f, -6}, {0.729494095f, 4.8963747f}}},
              {{6.459847f, 0.016485646f}, 1001883, {{1.6613154f, -6}, {-0.8554238f, 5.0793324f}}}};
  for (const auto& [reached, seed, path] : rows) {
    SCOPED_TRACE(seed);
    TreeSettings settings = Shipped();
    settings.MinLeafDistance = reached;
    Random random(seed);
    std::vector<std::size_t> pieces;
    for (Tree& tree : GrowOffspring(path, narrowest, settings, random)) {
      EXPECT_TRUE(tree.CutIntoBranches(random));
      EXPECT_EQ(tree.LeavesLeft(), 0);
      pieces.push_back(tree.Bones().branchPieces.size());
    }
    EXPECT_THAT(pieces, testing::Contains(settings.MinAmountOfBranchPieces));
  }
}

// However near or far a leaf is reached, and whatever the rest of the growth, an offspring whose
// leaves are all reached has a branch; the growth knows it before the cut, which it leaves as it
// was.
TEST(Tree, AnOffspringWhoseLeavesAreAllReachedHasABranch) {
  Random rows(13);
  int allReached = 0;
  for (int row = 0; row < 2000; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.SubTrunkSearchLeafMaxTryCount = rows.Int(0, 60);
    settings.SubTrunkGrowDirMinMaxAngle = Vec2(rows.Float(0, 180), rows.Float(0, 180));
    settings.MinAmountOfBranchPieces = rows.Int(-2, 8);
    const Vec3 root{rows.Float(-5, 5), rows.Float(-5, 5), 1};
    Random random(row);
    Tree tree(rows.Int(1, 80), root, 1, crown, settings, random);
    while (tree.IsGrowing()) tree.GrowOnePass();
    const bool known = GivesTheRootABranch(tree.Bones(), settings.MinAmountOfBranchPieces);
    ASSERT_EQ(tree.CutIntoBranches(random), known) << row;
    if (tree.LeavesLeft() > 0) continue;
    ++allReached;
    EXPECT_TRUE(known) << row;
  }
  EXPECT_GT(allReached, 100);
}

// Whether each offspring of a painting of that stroke has a branch, grown and cut with that seed.
std::vector<bool> DrawnOffspring(const std::vector<Vec2>& path, int seed,
                                 const TreeAuctionDetails& auction, const TreeSettings& settings) {
  Random random(seed);
  std::vector<bool> drawn;
  for (Tree& tree : GrowOffspring(path, auction, settings, random)) {
    drawn.push_back(tree.CutIntoBranches(random));
  }
  return drawn;
}

// A root whose first step lands out of the reach of every leaf leaves its tree as it is for good,
// and it would be left out. Its leaves pull on its newest piece instead, so that it grows a branch
// towards them, however long the step: on a stroke through the middle of the crown of `Things`, on
// which a step of 40.94 left an offspring out, and with a reach, or an offset of the step,
// that the file takes beside a long step, with which every offspring was.
TEST(Tree, AFirstStepBeyondTheReachOfEveryLeafGrowsABranchTowardsThem) {
  const TreeAuctionDetails things =
      LoadData<TreeGameData>("LevelData/treedata.json").levelData.at(3);
  ASSERT_EQ(things.Category, "Things");
  using Step = decltype(TreeSettings::BranchLength);
  const struct {
    float step;
    Vec2 reach;
    Vec3 offset;
  } rows[] = {{Step::kMost, Vec2(40), Vec3(0, 0.05f, 0)},
              {40.94f, Vec2(40), Vec3(0, 0.05f, 0)},
              {37, Vec2(10), Vec3(0, 0.05f, 0)},
              {37, Vec2(40), Vec3(0, 0.6f, 0)},
              {Step::kMost, Vec2(0.1f), Vec3(0.4f, 0.5f, 0)}};
  for (const auto& [step, reach, offset] : rows) {
    SCOPED_TRACE(fmt::format("{} {} {}", step, reach.x, offset.y));
    TreeSettings settings = Shipped();
    settings.BranchLength = step;
    settings.MaxLeafDistance = reach;
    settings.GrowOffset = offset;
    const std::vector<bool> drawn = DrawnOffspring({{-0.00830936432f, -0.172904015f},
                                                    {3.92893219f, -2.86901641f},
                                                    {-1.71870327f, 5.4489212f},
                                                    {-6.81515789f, 3.24935436f}},
                                                   1820974, things, settings);
    EXPECT_EQ(std::ranges::count(drawn, true), things.NrOfTrunkOffsprings);
  }
}

// Never is a tree left without a branch for a first step out of reach. Over rows of the growth
// whose leaves lie about the root within 1 of their middle, and are pulled from no further than 1,
// the root's first step of 10 or more lands beyond the reach of every leaf, however the offset of
// the step turns it: every tree has a branch.
TEST(Tree, NoTreeIsLeftWithoutABranchByAFirstStepOutOfReach) {
  Random rows(17);
  using Step = decltype(TreeSettings::BranchLength);
  for (int row = 0; row < 1000; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.EllipsRadiusOffset = 0;
    crown.leafEllipsRadius = {rows.Float(0, 1), rows.Float(0, 1)};
    settings.BranchLength = rows.Float(10, Step::kMost);
    const float reach = rows.Float(0.1f, 1);
    settings.MaxLeafDistance = Vec2(reach, rows.Float(reach, 1));
    settings.MinLeafDistance = Vec2(rows.Float(0, 0.1f), rows.Float(0, 0.1f));
    settings.MinAmountOfBranchPieces = rows.Int(-2, 7);
    settings.GrowIterationsBeforeStop =
        rows.Int(decltype(settings.GrowIterationsBeforeStop)::kLeast, 40);
    settings.SubTrunkSearchLeafMaxTryCount = 0;
    const Vec3 root = crown.leafOrigin + Vec3(rows.Float(-0.5f, 0.5f), rows.Float(-0.5f, 0.5f), 0);
    Random random(row);
    Tree tree(rows.Int(1, 80), root, 1, crown, settings, random);
    while (tree.IsGrowing()) tree.GrowOnePass();
    ASSERT_TRUE(tree.CutIntoBranches(random)) << row;
  }
}

// Never does a growth end without a branch, over rows of the growth across the whole of each
// range, with the most pieces that the cut asks for and the fewest passes, the leaves about the
// root or far from it: where the steps that the leaves pull land beyond the reach of them all, the
// tree would stop with a fan of twigs of one piece about the piece that they pull.
TEST(Tree, NoGrowthEndsWithoutABranch) {
  Random rows(19);
  using Pieces = decltype(TreeSettings::MinAmountOfBranchPieces);
  using Passes = decltype(TreeSettings::GrowIterationsBeforeStop);
  for (int row = 0; row < 2000; ++row) {
    auto [settings, crown] = AnyGrowth(rows);
    settings.SubTrunkSearchLeafMaxTryCount = rows.Int(0, 60);
    settings.SubTrunkGrowDirMinMaxAngle = Vec2(rows.Float(0, 180), rows.Float(0, 180));
    settings.MinAmountOfBranchPieces = rows.Int(-2, rows.Int(0, 3) == 0 ? Pieces::kMost : 12);
    settings.GrowIterationsBeforeStop = rows.Int(Passes::kLeast, 40);
    const Vec3 root{rows.Float(-5, 5), rows.Float(-5, 5), 1};
    Random random(row);
    Tree tree(rows.Int(1, 80), root, 1, crown, settings, random);
    while (tree.IsGrowing()) tree.GrowOnePass();
    ASSERT_TRUE(tree.CutIntoBranches(random)) << row;
  }
}

TEST(Tree, StandsOnTheTrunkWhereverTheWindowOfPiecesBegins) {
  const TreeSettings settings{.MinMaxSubBranchTrunkIndex = {0, 0.3f}};
  const std::vector<Vec2> points{{0, 0}, {0, 0.1f}, {0, 0.2f}, {0, 0.3f}, {0, 0.4f}};
  const Skeleton trunk = BuildTrunk(points, settings);
  OffspringPlanter planter(trunk, {}, settings);
  for (int seed = 0; seed < 20; ++seed) {
    Random random(seed);
    const Vec2 root(planter.PlantNext(random).Bones().branchPieces.at(0).pos);
    EXPECT_THAT(points, testing::Contains(root)) << seed;
  }
}

TEST(Trunk, GetsAFootDownToTheGroundUnlessItStartsThere) {
  const TreeSettings settings{.StartTrunkMinMaxAngle = {90, 90}};
  Random random;
  std::vector<Vec2> points{{2, 0.95f}, {2, 1.05f}};
  ReverseGenerateTrunk(points, 0, settings, random);
  ASSERT_EQ(points.size(), 12u);
  EXPECT_NEAR(points[0].y, -0.05f, 1e-4f);
  EXPECT_EQ(points[10], Vec2(2, 0.95f));

  const Random before = random;
  ReverseGenerateTrunk(points, 0, settings, random);
  EXPECT_EQ(points.size(), 12u);
  EXPECT_EQ(random, before);
}

// The development build's curved foot, from the canvas's foot, 18 by 13.5, to a stroke along its
// top: a point for every 0.1 between them, each a number, whatever its rise and its turn. Its start
// is bounded at 3,000 either way, where it has 30,000 points; beyond, its frame is over budget.
TEST(Trunk, TheCurvedFootHasAPointForEveryTenthAndEachIsANumber) {
  const TreeSettings read = FromJson<TreeSettings>(Json::Parse(
      R"({"TrunkEndpointYOffset": -3000, "PaintingTreeTrunkHeight": 1e30,
          "TrunkBezierStartTangentMultiplier": -1e30})"));
  EXPECT_EQ(read.TrunkEndpointYOffset, -3000);
  EXPECT_EQ(read.PaintingTreeTrunkHeight, 1e30f);
  EXPECT_EQ(read.TrunkBezierStartTangentMultiplier, -1e30f);

  constexpr float kMost = std::numeric_limits<float>::max();
  using Offset = decltype(TreeSettings::TrunkEndpointYOffset);
  for (const float offset : {-0.3f, Offset::kLeast, Offset::kMost}) {
    for (const float other : {0.0f, 3.0f, -20.0f, 1e6f, -1e18f, 1e30f, kMost, -kMost}) {
      SCOPED_TRACE(fmt::format("{} {}", offset, other));
      for (const bool height : {true, false}) {
        TreeSettings settings{.TrunkEndpointYOffset = offset};
        (height ? settings.PaintingTreeTrunkHeight : settings.TrunkBezierStartTangentMultiplier) =
            other;
        Random random;
        std::vector<Vec2> points{{0, 6.75f}, {0.1f, 6.8f}};
        GenerateBezierFoot(points, {-9, -6.75f}, {9, -6.75f}, settings, random);
        const float length = Distance(points.front(), Vec2(0, 6.75f));
        EXPECT_EQ(points.size(), static_cast<std::size_t>(std::ceil(length / 0.1f)) + 2);
        EXPECT_LE(points.size(), 30200u);
        EXPECT_TRUE(std::ranges::all_of(points, [](Vec2 p) {
          return std::isfinite(p.x) && std::isfinite(p.y);
        })) << height;
        const Skeleton trunk = BuildTrunk(points, settings);
        EXPECT_EQ(trunk.branchPieces.size(), points.size());
      }
    }
  }
}

// From the top of the canvas, 18 by 13.5, down to the ground 0.1 below it: where the middle of its
// angles is at either bound the foot reaches the ground on the canvas on average, however far apart
// the angles are; a tenth of a degree beyond, with one angle, and a degree beyond with any, past
// its side. Each reaches the ground, and the file refuses what lies beyond.
TEST(Trunk, AFootFromTheTopOfTheCanvasReachesTheGroundOnItWhereverItsAnglesLead) {
  const auto averageAside = [](Vec2 angles) {
    const TreeSettings settings{.StartTrunkMinMaxAngle = angles};
    float sum = 0;
    constexpr int kSeeds = 20000;
    for (int seed = 0; seed < kSeeds; ++seed) {
      Random random(seed);
      std::vector<Vec2> points{{0, 6.75f}, {0, 6.85f}};
      ReverseGenerateTrunk(points, -6.85f, settings, random);
      EXPECT_LE(points.front().y, -6.85f);
      sum += points.front().x;
    }
    return std::abs(sum / kSeeds);
  };
  const auto read = [](Vec2 angles) {
    return FromJson<TreeSettings>(
        Json::Parse(fmt::format(R"({{"StartTrunkMinMaxAngle": [{}, {}]}})", angles.x, angles.y)));
  };
  using Angle = decltype(TreeSettings::StartTrunkMinMaxAngle);
  for (const float middle : {TreeSettings::kLeastMiddleAngle, TreeSettings::kMostMiddleAngle}) {
    const float half = std::min(middle - Angle::kLeast, Angle::kMost - middle);
    const float outwards = middle < 90 ? -1 : 1;
    for (const float apart : {0.0f, half / 2, half}) {
      SCOPED_TRACE(fmt::format("{} +- {}", middle, apart));
      const Vec2 angles(middle - apart, middle + apart);
      EXPECT_LT(averageAside(angles), 9);
      EXPECT_GT(averageAside(angles + outwards), 9);
      EXPECT_EQ(Vec2(read(angles).StartTrunkMinMaxAngle), angles);
      EXPECT_THROW(read(angles + outwards * 0.1f), JsonError);
    }
    EXPECT_GT(averageAside(Vec2(middle + outwards * 0.1f)), 9);
  }
}

TEST(Skeleton, DropsShortChainsAndWhatHangsFromThem) {
  Skeleton skeleton{.branchPieces = {{}}};
  const auto addChain = [&](int from, int count) {
    for (int i = 0; i < count; ++i) {
      skeleton.branchPieces.push_back({.parent = from});
      from = static_cast<int>(skeleton.branchPieces.size()) - 1;
    }
    return from;
  };
  const int fork = addChain(0, 5);
  const int stub = addChain(fork, 1);
  addChain(stub, 12);  // Cut last, when the stub has been dropped.
  addChain(stub, 8);   // With the stub, one piece too few.
  addChain(fork, 10);
  addChain(fork, 5);  // The newest, and so the first branch: 11 pieces from the root.

  Random random;
  const TreeSettings settings{.MinAmountOfBranchPieces = 10, .SubTrunkAreaMultiplier2 = 0.5f};
  ASSERT_TRUE(CreateBranchData(skeleton, 2.1f, settings, random));
  EXPECT_THAT(skeleton.ChildBranches(0), ElementsAre(0));
  EXPECT_THAT(skeleton.ChildBranches(fork), ElementsAre(1));
  EXPECT_EQ(skeleton.branches[1].branchPieces.size(), 11u);
  EXPECT_FLOAT_EQ(skeleton.branches[1].maxWidth, 0.55f);

  EXPECT_FALSE(CreateBranchData(skeleton, 2, {.MinAmountOfBranchPieces = 12}, random));
}

TEST(BranchStrip, TapersToItsTipStandsSquareAndSurvivesATurnStraightBack) {
  const TreeSettings settings{.TrunkGroundAndLineThicknessMinMax = {1, 3}};
  const std::vector<Vec2> points{{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}};
  const Skeleton trunk = BuildTrunk(points, settings);
  std::vector<CrossSection> sections;

  BranchStrip(trunk, trunk.branches[0], true).Reveal(2, settings.TrunkThicknessCurve, sections);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].left, Vec2(-1.5f, 0));
  EXPECT_EQ(sections[2].left, Vec2(2, 0.5f));

  BranchStrip(trunk, trunk.branches[0], false).Reveal(4, settings.TrunkThicknessCurve, sections);
  EXPECT_EQ(sections[0].left, Vec2(0, 1.5f));
  EXPECT_EQ(sections[2].left, Vec2(2, 1));
}

// A section stands square to its path however far apart its centres lie: beyond the square root
// of what a float holds, their distance's square is more than it holds, and beyond half of that,
// their distance. A branch's steps take its pieces up to 5e34 from the canvas.
TEST(BranchStrip, KeepsItsWidthBesideACentreFarAway) {
  const TreeSettings settings{.TrunkGroundAndLineThicknessMinMax = {2, 2}};
  std::vector<CrossSection> sections;
  const auto widthAtTheFoot = [&](Vec2 from, Vec2 to) {
    const std::vector<Vec2> points{from, to};
    const Skeleton branch = BuildTrunk(points, settings);
    BranchStrip(branch, branch.branches[0], false)
        .Reveal(1, settings.TrunkThicknessCurve, sections);
    return Distance(sections[0].left, sections[0].right);
  };
  for (const Vec2& to : {Vec2(3, 4), Vec2(3e19f, 4e19f), Vec2(-3e37f, 4e37f)}) {
    EXPECT_FLOAT_EQ(widthAtTheFoot({0, 0}, to), 2) << to.x << ", " << to.y;
  }
  EXPECT_FLOAT_EQ(widthAtTheFoot({1, -5}, {-1e37f, 1e37f}), 2);
  EXPECT_EQ(widthAtTheFoot({1, -5}, {1, -5}), 0);  // No path, so no side to stand square to.
  // And from places on the canvas to far places drawn at random, of every size up to 1e37.
  Random random(11);
  const auto far = [&random] {
    return std::ldexp(random.Float(-1.0f, 1.0f), random.Int(-20, 124));
  };
  for (int i = 0; i < 2000; ++i) {
    const Vec2 from(random.Float(-9.0f, 9.0f), random.Float(-7.0f, 7.0f)), to(far(), far());
    if (Distance(from, to) < 1e-3f) continue;
    EXPECT_NEAR(widthAtTheFoot(from, to), 2, 1e-4f) << to.x << ", " << to.y;
  }
}

TEST(Stroke, TakesEqualStepsAndCarriesTheRemainder) {
  Stroke stroke({0, 0}, 0);
  EXPECT_FLOAT_EQ(stroke.UpdateLine({0.35f, 0}, 0), 0.35f);
  EXPECT_EQ(stroke.Points().size(), 4u);
  stroke.UpdateLine({0.41f, 0}, 0);
  ASSERT_EQ(stroke.Points().size(), 5u);
  EXPECT_NEAR(stroke.Points().back().x, 0.4f, 1e-5f);
}

TEST(Stroke, LosesFlowOnlyWhileItRests) {
  Stroke stroke({0, 0}, 0);
  double now = 0;
  for (int i = 1; i <= 20; ++i) stroke.UpdateLine({i, 0}, ++now);
  EXPECT_EQ(stroke.Flow(), 10);
  for (int i = 0; i < 98; ++i) stroke.UpdateLine({20, 0}, now += 0.2);
  EXPECT_EQ(RoundToInt(stroke.Flow()), 10);
  stroke.UpdateLine({20, 0}, now + 1);
  EXPECT_EQ(RoundToInt(stroke.Flow()), 9);
}

}  // namespace
}  // namespace vlmr::RedTree
