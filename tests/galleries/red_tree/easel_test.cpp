#include <array>
#include <functional>
#include <limits>
#include <set>

#include "engine/audio/sound_probe.h"
#include "engine/input/collider.h"
#include "engine/localisation/localization.h"
#include "galleries/red_tree/play/painting_extras.h"
#include "galleries/red_tree/view/branch_renderer.h"
#include "galleries/red_tree/view/judging_element.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "tests/galleries/red_tree/red_tree_fixture.h"
#include "tests/support/data_change.h"
#include "tests/support/pixels.h"
#include "tests/support/slips.h"

namespace vlmr::RedTree {
namespace {

std::vector<BranchRenderer*> Branches() { return TheWorld().FindAll<BranchRenderer>(); }

Bitmap Painting() {
  return Player::Manager().easel->canvas->paintingGrabCamera->Capture({200, 150});
}

bool IsJudging() { return Player::Manager().GetState() == GameState::Judging; }

TEST_F(RedTreeTest, OddStrokesEndInAFiniteTreeInGoodTime) {
  std::vector<Vec2> thousands;
  for (int i = 0; i < 40; ++i) thousands.emplace_back(i % 2 == 0 ? -6 : 6, 5 * std::sin(i));
  const std::vector<Vec2> paths[] = {
      {{0, -6.6f}, {0.13f, -6.6f}}, {{0, -2}, {0, 3}, {0, -2}}, {{8, 0}, {18, 7}}, thousands};
  for (const std::vector<Vec2>& path : paths) {
    Manager().ResetLevel();
    player.Draw(path);
    game.RunUntil(IsJudging, 5);
    EXPECT_GT(Branches().size(), 50u);
    for (const BranchRenderer* branch : Branches()) {
      ASSERT_TRUE(std::isfinite(Length(branch->LocalBounds().Size())));
    }
  }
}

TEST_F(RedTreeTest, ATapOrAPressBesideTheCanvasLeavesItFresh) {
  const std::string word = Manager().CurrentAssignment();
  game.Tap("DrawingArea");
  game.Drag(Player::OnScreen({-10.5f, 0}), Player::OnScreen({0, 0}));
  game.RunFor(1);
  EXPECT_TRUE(Branches().empty());
  EXPECT_FALSE(game.IsActive("LineCreator/Line"));
  EXPECT_EQ(Manager().CurrentAssignment(), word);
  player.Draw();
  EXPECT_EQ(Manager().GetState(), GameState::TreeGrowing);
}

TEST_F(RedTreeTest, AReleaseDuringAPauseLeavesTheStrokeToBeContinued) {
  Time().SetScale(0);
  player.Draw({{0, -4}, {0, -1.95f}});
  Time().SetScale(1);
  ASSERT_EQ(Manager().GetState(), GameState::Drawing);
  player.Draw({{5, 0}, {5, 2.05f}});
  EXPECT_LT(Distance(Manager().easel->treeCreator->Trunk().branchPieces.back().pos, Vec3()), 0.15f);
}

TEST_F(RedTreeTest, TheSameStrokeGivesTheSamePaintingAtAnyFrameRate) {
  player.Draw();
  game.RunUntil(IsJudging, 6);
  const Bitmap first = Painting();

  Manager().ResetLevel();
  game.SetFrameTime(0.013f);
  player.Draw();
  game.RunUntil(
      [] {
        SharedRandom().Next();
        return IsJudging();
      },
      6);
  EXPECT_TRUE(Painting() == first);
}

struct Grown {
  std::vector<Vec3> places;        // Of the pieces of all offspring.
  std::int64_t frames = 0;         // Until the whole tree was drawn.
  std::int64_t cuttingFrames = 0;  // From the end of the growth to the first mesh of an offspring.
  std::size_t branches = 0;        // Of all offspring.
  std::size_t mostPiecesAFrame = 0;  // That the growth of all offspring added in one frame.
  float reach = 0;     // The furthest that its wood lies from the middle of the canvas.
  bool finite = true;  // Whether every edge of its wood is a number.
  Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
  std::vector<std::tuple<float, Vec3, Vec3, int>> wood;  // Each mesh's depth, bounds and segments.
  std::vector<std::string> errors;
};

Grown Grow(const TreeSettings& settings, const TreeAuctionDetails& auction,
           const std::vector<Vec2>& stroke) {
  GameDriver game;
  Random random(7);
  SceneObject& object = CreateObject("Tree");
  auto& painter = object.AddChild("Branches").Add<TreePainter>(settings, Material::Create());
  auto& creator = object.Add<TreeCreator>(settings, painter, random);
  creator.paintingMinTransform = object;
  creator.keepsBones = true;  // To be looked at once grown.
  bool grown = false;
  creator.onTreeFullyGrown.Connect(object, [&grown] { grown = true; });
  creator.SetTreeCreatorParameters(auction);
  creator.GenerateAndDrawTree(stroke);
  std::optional<std::int64_t> generated, cut;
  std::size_t trunkMeshes = 0, pieces = 0, mostPiecesAFrame = 0;
  game.RunUntil(
      [&] {
        std::size_t now = 0;
        for (const Tree& tree : creator.Trees()) now += tree.Bones().branchPieces.size();
        mostPiecesAFrame = std::max(mostPiecesAFrame, now - std::min(now, pieces));
        pieces = now;
        if (!generated && creator.AllTreesAreGenerated()) {
          generated = Time().Frame();
          trunkMeshes = Branches().size();
        }
        if (generated && !cut && Branches().size() > trunkMeshes) cut = Time().Frame();
        return grown;
      },
      60);

  Grown result{.frames = Time().Frame(),
               .cuttingFrames = cut.value_or(0) - generated.value_or(0),
               .mostPiecesAFrame = mostPiecesAFrame,
               .errors = game.Log().TakeErrors()};
  for (const Tree& tree : creator.Trees()) {
    result.branches += tree.Bones().branches.size();
    for (const BranchPiece& piece : tree.Bones().branchPieces) result.places.push_back(piece.pos);
  }
  for (const BranchRenderer* branch : Branches()) {
    const Bounds bounds = branch->LocalBounds();
    result.wood.emplace_back(branch->Object().Position().z, bounds.min, bounds.max,
                             branch->Segments());
    result.least = glm::min(result.least, Vec2(bounds.min));
    result.most = glm::max(result.most, Vec2(bounds.max));
    for (const Vec3& corner : {bounds.min, bounds.max}) {
      result.finite &=
          std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z);
      const float reach = Length(Vec2(corner));
      if (!(reach <= result.reach)) result.reach = reach;  // Not a number, too.
    }
    // The bounds pass over an edge that is not a number.
    for (const Vertex& edge : branch->Ribbon()) {
      result.finite &= std::isfinite(edge.position.x) && std::isfinite(edge.position.y);
    }
  }
  return result;
}

constexpr int kLeaves = 20, kIdlePasses = 30;

// With leaves so near that branches step past them, so that every pass looks at every leaf.
Grown GrowInSlices(int offspring, float milliseconds) {
  auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  settings.MinNrOfLeaves = kLeaves;
  settings.MaxNrOfLeaves = kLeaves;
  settings.MinLeafDistance = Vec2(0);  // No leaf is reached.
  settings.GrowIterationsBeforeStop = kIdlePasses;
  settings.MaxMillisecondsBeforeYield = milliseconds;
  return Grow(settings, {.NrOfTrunkOffsprings = offspring}, {{0, 1}, {0, 1.1f}});
}

TEST(TreeCreator, GrowsTheSameTreeHoweverItsWorkIsSliced) {
  const auto atOnce = GrowInSlices(2, 1000);
  const auto leafByLeaf = GrowInSlices(2, -1);  // Each slice is out of time at once.
  EXPECT_TRUE(leafByLeaf.places == atOnce.places);
  // And is cut into branches chain by chain, a frame for each, into the same meshes.
  ASSERT_FALSE(atOnce.wood.empty());
  EXPECT_TRUE(leafByLeaf.wood == atOnce.wood);
  EXPECT_GE(leafByLeaf.cuttingFrames, static_cast<std::int64_t>(atOnce.branches));
  EXPECT_GT(atOnce.branches, 10u);
  // A slice ends within a pass: each pass of each offspring takes a frame for each leaf left.
  EXPECT_GT(leafByLeaf.frames - atOnce.frames, 2 * kIdlePasses * kLeaves / 2);
  EXPECT_TRUE(GrowInSlices(0, 4).places.empty());
}

// A root that no leaf is within reach of climbs all its steps, each of which looks at every leaf:
// with each slice out of time at once, the climb takes a frame for every step at least, and none
// adds more than one piece, into the same tree as the climb grown at once.
TEST(TreeCreator, ClimbsAStepAFrameAtMostInSlicesThatRunOut) {
  auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  settings.MinNrOfLeaves = settings.MaxNrOfLeaves = 600;
  settings.SubTrunkSearchLeafMaxTryCount = 40;
  settings.MaxLeafDistance = Vec2(0);
  settings.GrowIterationsBeforeStop = 2;
  const auto climb = [&](float milliseconds) {
    settings.MaxMillisecondsBeforeYield = milliseconds;
    return Grow(settings, {.NrOfTrunkOffsprings = 1}, {{0, 1}, {0, 1.1f}});
  };
  const Grown atOnce = climb(1000), sliced = climb(-1);
  ASSERT_EQ(atOnce.places.size(), 41u);  // The root and its steps.
  EXPECT_TRUE(sliced.places == atOnce.places);
  EXPECT_TRUE(sliced.wood == atOnce.wood);
  EXPECT_EQ(sliced.mostPiecesAFrame, 1u);
  EXPECT_GE(sliced.frames - atOnce.frames, 40 * 2);  // 600 leaves take three looks a step.
}

// Each count of the growth at the most that its range takes, under the fullest crown of the level
// table with as many offspring as an auction may ask for: with the leaves reached as the file
// reaches them, and as near as the settings take, far below a branch's step, so that branches step
// past their leaves and each pass adds a piece for every leaf left. The pieces, about 50 bytes
// each, are what the growth keeps.
TEST(TreeCreator, EndsWithEveryCountOfItsGrowthAtItsMost) {
  auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  settings.MinNrOfLeaves = decltype(settings.MinNrOfLeaves)::kMost;
  settings.MaxNrOfLeaves = decltype(settings.MaxNrOfLeaves)::kMost;
  settings.SubTrunkSearchLeafMaxTryCount = decltype(settings.SubTrunkSearchLeafMaxTryCount)::kMost;
  settings.GrowIterationsBeforeStop = decltype(settings.GrowIterationsBeforeStop)::kMost;
  settings.MaxMillisecondsBeforeYield = decltype(settings.MaxMillisecondsBeforeYield)::kMost;
  TreeAuctionDetails fullest = LoadData<TreeGameData>("LevelData/treedata.json").levelData.back();
  fullest.NrOfTrunkOffsprings = decltype(fullest.NrOfTrunkOffsprings)::kMost;

  const Grown asFiled = Grow(settings, fullest, {{0, -5}, {1, -2}, {-1, 1}});
  EXPECT_GT(asFiled.places.size(), 20'000u);
  EXPECT_LT(asFiled.places.size(), 100'000u);

  settings.MinLeafDistance = Vec2(0);  // No leaf is reached.
  const Grown steppedPast = Grow(settings, fullest, {{0, -5}, {1, -2}, {-1, 1}});
  EXPECT_GT(steppedPast.places.size(), 2'000'000u);
  EXPECT_LT(steppedPast.places.size(), 6'000'000u);
  EXPECT_LT(steppedPast.reach, 40);
  EXPECT_THAT(asFiled.errors, testing::IsEmpty());
  EXPECT_THAT(steppedPast.errors, testing::IsEmpty());
}

// The file's growth with the field at its least, and at its most.
template <typename Number>
void AddBounds(std::vector<std::pair<std::string, TreeSettings>>& rows, std::string_view name,
               Number TreeSettings::*field) {
  for (const auto bound : {Number::kLeast, Number::kMost}) {
    auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
    settings.*field = typename Number::Value(bound);
    rows.emplace_back(fmt::format("{} at {}", name, bound), settings);
  }
}

// The file's growth with a field that takes any number at the ends of what a number holds.
template <typename Number>
void AddExtremes(std::vector<std::pair<std::string, TreeSettings>>& rows, std::string_view name,
                 Number TreeSettings::*field) {
  constexpr float kLowest = std::numeric_limits<float>::lowest();
  constexpr float kMost = std::numeric_limits<float>::max();
  std::vector<Number> ends{Number(kLowest), Number(kMost)};
  if constexpr (std::is_same_v<Number, Vec2>) ends.emplace_back(kLowest, kMost);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
    settings.*field = ends[i];
    rows.emplace_back(fmt::format("{} at {}", name, std::array{"lowest", "most", "both"}[i]),
                      settings);
  }
}

// The widths of the trunk that the file takes whose difference is as large as a float holds, or
// that lie at an end of what it holds.
const Vec2 kFarthestTrunkWidths[] = {
    {-1.7e38f, 1.7e38f},
    {std::numeric_limits<float>::lowest(), 1.6f},
    {0.08f, std::numeric_limits<float>::max()},
    {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};

// Each field on its own, with the crown of the level table's last auction: the tree grows, is
// drawn, and its wood is finite. How far each bound takes the crown is told in the guide; the
// widths and bends of the wood, and the step of a branch, may take it as far as a float holds.
TEST(TreeCreator, GrowsAndDrawsATreeWithEachNumberAtEachEndOfItsRange) {
  std::vector<std::pair<std::string, TreeSettings>> rows;
  using S = TreeSettings;
  AddBounds(rows, "StartTrunkMinMaxAngle", &S::StartTrunkMinMaxAngle);
  for (const Vec2& widths : kFarthestTrunkWidths) {
    rows.emplace_back(
        fmt::format("TrunkGroundAndLineThicknessMinMax at {}, {}", widths.x, widths.y),
        LoadData<TreeSettings>(TreeSettings::kFile));
    rows.back().second.TrunkGroundAndLineThicknessMinMax = widths;
    ASSERT_NO_THROW(rows.back().second.Validate());
  }
  AddExtremes(rows, "MinMaxSubBranchTrunkIndex", &S::MinMaxSubBranchTrunkIndex);
  AddBounds(rows, "PerSubTrunkZOffset", &S::PerSubTrunkZOffset);
  AddBounds(rows, "MinNrOfLeaves", &S::MinNrOfLeaves);
  AddBounds(rows, "MaxNrOfLeaves", &S::MaxNrOfLeaves);
  AddExtremes(rows, "EllipsRadiusOffset", &S::EllipsRadiusOffset);
  AddBounds(rows, "SubTrunkSearchLeafMaxTryCount", &S::SubTrunkSearchLeafMaxTryCount);
  AddExtremes(rows, "SubTrunkGrowDirMinMaxAngle", &S::SubTrunkGrowDirMinMaxAngle);
  AddExtremes(rows, "MinLeafDistance", &S::MinLeafDistance);
  AddExtremes(rows, "MaxLeafDistance", &S::MaxLeafDistance);
  // Where no leaf is within reach the root climbs, and the offspring is a twig.
  rows.emplace_back("MaxLeafDistance at 0", LoadData<TreeSettings>(TreeSettings::kFile));
  rows.back().second.MaxLeafDistance = Vec2(0);
  AddBounds(rows, "BranchLength", &S::BranchLength);
  AddBounds(rows, "GrowOffset", &S::GrowOffset);
  AddBounds(rows, "GrowIterationsBeforeStop", &S::GrowIterationsBeforeStop);
  AddBounds(rows, "MaxMillisecondsBeforeYield", &S::MaxMillisecondsBeforeYield);
  AddBounds(rows, "MinAmountOfBranchPieces", &S::MinAmountOfBranchPieces);
  AddBounds(rows, "MinimumBranchThickness", &S::MinimumBranchThickness);
  AddExtremes(rows, "SubTrunkAreaMultiplier", &S::SubTrunkAreaMultiplier);
  AddExtremes(rows, "SubTrunkAreaMultiplier2", &S::SubTrunkAreaMultiplier2);
  AddExtremes(rows, "DeltaGrowTrunk", &S::DeltaGrowTrunk);
  AddExtremes(rows, "DeltaGrowBranches", &S::DeltaGrowBranches);
  AddBounds(rows, "GrowTrunkSegmentStep", &S::GrowTrunkSegmentStep);
  AddBounds(rows, "GrowOffspringSegmentStep", &S::GrowOffspringSegmentStep);
  AddExtremes(rows, "LongestTrunkReveal", &S::LongestTrunkReveal);
  AddExtremes(rows, "LongestCrownReveal", &S::LongestCrownReveal);
  AddBounds(rows, "PerBranchZOffset", &S::PerBranchZOffset);
  AddBounds(rows, "Gnarl", &S::Gnarl);
  const TreeAuctionDetails last =
      LoadData<TreeGameData>("LevelData/treedata.json").levelData.back();
  const std::set<std::string_view> farReaching{"TrunkGroundAndLineThicknessMinMax",
                                               "MinimumBranchThickness",
                                               "SubTrunkAreaMultiplier",
                                               "SubTrunkAreaMultiplier2",
                                               "Gnarl",
                                               "BranchLength"};
  for (const auto& [name, settings] : rows) {
    SCOPED_TRACE(name);
    const Grown grown = Grow(settings, last, {{0, -5}, {1, -2}, {-1, 1}});
    EXPECT_FALSE(grown.places.empty());
    EXPECT_TRUE(grown.finite);
    if (!farReaching.contains(name.substr(0, name.find(' ')))) EXPECT_LT(grown.reach, 1e6f);
    EXPECT_THAT(grown.errors, testing::IsEmpty());
  }

  // And the crown of an auction at corners of the canvas and at the ends of what a number holds,
  // its depths at the ends of a number too. Leaves beyond every reach leave each root a twig.
  const auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  const Vec2 corner = kCanvasSize / 2.0f;
  const Vec2 lowest(std::numeric_limits<float>::lowest()), most(std::numeric_limits<float>::max());
  for (const float depth : {std::numeric_limits<float>::lowest(), 0.0f}) {
    for (const Vec2& origin : {-corner, corner, lowest, most}) {
      for (const Vec2& radius : {-corner, corner, Vec2(lowest.x, most.y)}) {
        SCOPED_TRACE(fmt::format("LeafOrigin at {}, {}, {}, LeafRadius at {}, {}", origin.x,
                                 origin.y, depth, radius.x, radius.y));
        TreeAuctionDetails auction = last;
        auction.LeafOrigin = {origin.x, origin.y, depth};
        auction.LeafRadius = {radius.x, radius.y, -depth};
        const Grown grown = Grow(settings, auction, {{0, -5}, {1, -2}, {-1, 1}});
        EXPECT_FALSE(grown.places.empty());
        EXPECT_LT(grown.reach, 1e6f);
        EXPECT_THAT(grown.errors, testing::IsEmpty());
      }
    }
  }
}

// With the middle of the crown at a corner of the canvas, the crown grows into the canvas from
// there. The canvas is 18 by 13.5 about the middle.
TEST(TreeCreator, GrowsTheCrownOnTheCanvasWhereverItsEllipseLiesOnIt) {
  const auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  const TreeAuctionDetails last =
      LoadData<TreeGameData>("LevelData/treedata.json").levelData.back();
  const Vec2 edge = kCanvasSize / 2.0f;
  for (const Vec2& corner : {edge, -edge, Vec2(edge.x, -edge.y)}) {
    SCOPED_TRACE(fmt::format("LeafOrigin at {}, {}", corner.x, corner.y));
    TreeAuctionDetails auction = last;
    auction.LeafOrigin = {corner.x, corner.y, 0};
    const Grown grown = Grow(settings, auction, {{0, -5}, {1, -2}, {-1, 1}});
    EXPECT_THAT(grown.errors, testing::IsEmpty());
    // The wood reaches the corner, and no further beyond it than the crown's radii.
    EXPECT_TRUE(grown.least.x <= corner.x && corner.x <= grown.most.x);
    EXPECT_TRUE(grown.least.y <= corner.y && corner.y <= grown.most.y);
  }
  // The widest ellipse about the middle spans the canvas, whose edges its wood reaches.
  TreeAuctionDetails widest = last;
  widest.LeafOrigin = {0, 0, 0};
  widest.LeafRadius = {edge.x, edge.y, 0};
  const Grown grown = Grow(settings, widest, {{0, -5}, {1, -2}, {-1, 1}});
  EXPECT_THAT(grown.errors, testing::IsEmpty());
  EXPECT_GT(grown.most.x, edge.x - 1);
  EXPECT_LT(grown.least.x, -edge.x + 1);
  EXPECT_LT(grown.most.x, edge.x + 2);
}

// What a field holds: the number of a range, or a plain number.
template <typename Number>
struct FieldValue {
  using Type = Number;
};
template <typename Number>
  requires requires { typename Number::Value; }
struct FieldValue<Number> {
  using Type = typename Number::Value;
};

// The file's growth so changed, under each crown of the level table.
std::vector<Grown> GrowEachCrown(const std::function<void(TreeSettings&)>& change,
                                 int offspring = 0,
                                 float behind = decltype(TreeSettings::PerSubTrunkZOffset)::kMost) {
  std::vector<Grown> crowns;
  for (TreeAuctionDetails auction : LoadData<TreeGameData>("LevelData/treedata.json").levelData) {
    auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
    if (offspring > 0) {
      settings.PerSubTrunkZOffset = behind;
      settings.PerBranchZOffset = decltype(settings.PerBranchZOffset)::kMost;
      auction.NrOfTrunkOffsprings = offspring;
    }
    change(settings);
    crowns.push_back(Grow(settings, auction, {{0, -5}, {1, -2}, {-1, 1}}));
    EXPECT_THAT(crowns.back().errors, testing::IsEmpty());
  }
  return crowns;
}

// The file's growth with one field so, under each crown of the level table; with offspring, so
// many of them, each as far behind the one before as is given.
template <typename Number>
std::vector<Grown> GrowEachCrown(Number TreeSettings::*field,
                                 typename FieldValue<Number>::Type value, int offspring = 0,
                                 float behind = decltype(TreeSettings::PerSubTrunkZOffset)::kMost) {
  return GrowEachCrown([&](TreeSettings& settings) { settings.*field = value; }, offspring, behind);
}

// Side branches of 2.2 times their joint's width keep the wood of every crown of the table between
// the sides of the canvas; a little wider, the wood passes a side, where it is cut off, on the
// screen and in the photograph.
TEST(TreeCreator, SideBranchesWiderThanTwoAndAFifthTimesTheirJointsTakeTheWoodPastTheSide) {
  const auto farthest = [](const std::vector<Grown>& crowns) {
    float reach = 0;
    for (const Grown& grown : crowns) reach = std::max({reach, -grown.least.x, grown.most.x});
    return reach;
  };
  const float side = kCanvasSize.x / 2;
  EXPECT_LT(farthest(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier2, 2.2f)), side);
  EXPECT_LT(farthest(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier2, -2.2f)), side);
  EXPECT_GT(farthest(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier2, 2.24f)), side);
  EXPECT_GT(farthest(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier2, -2.3f)), side);
}

// The longest climb, where no leaf is within reach of the root, at the angle and beside the offset
// along which the places of its pieces weigh the most in the bends of the wood, of the length that
// the file took when it was found, 0.65. Beside offsets of the most length that the file takes,
// along any of the 26 directions of a cube's faces, edges and corners, and at climbs of many
// angles, the edges are numbers at the most step.
void ClimbTheLongestAndSteepest(TreeSettings& settings) {
  settings.SubTrunkSearchLeafMaxTryCount = decltype(settings.SubTrunkSearchLeafMaxTryCount)::kMost;
  settings.MaxLeafDistance = Vec2(0);
  settings.SubTrunkGrowDirMinMaxAngle = Vec2(18.85f);
  settings.GrowOffset = Vec3(0.393f, 0.134f, 0.5f);
}

// Wood beyond the canvas is cut off, and is no failure; wood whose edges are not numbers is. At
// the bounds of the tips and bends of the wood, and of the step of a branch beside the longest and
// steepest climb and the most bend, every edge of every crown of the table is a number; beyond, no
// crown's are. The trunk's two widths are judged by their difference. First and side branches
// multiply the widths they take, and take any number: at the ends of what a float holds, with the
// tips as wide as they go, either way, every edge is still a number.
TEST(TreeCreator, TheEdgesOfTheWoodAreNumbersAtTheBoundsOfItsWidthsAndBends) {
  const auto allFinite = [](const std::vector<Grown>& crowns) {
    return std::ranges::all_of(crowns, &Grown::finite);
  };
  const auto noneFinite = [](const std::vector<Grown>& crowns) {
    return std::ranges::none_of(crowns, &Grown::finite);
  };
  using Tip = decltype(TreeSettings::MinimumBranchThickness);
  using Bend = decltype(TreeSettings::Gnarl);
  for (const float sign : {-1.0f, 1.0f}) {
    SCOPED_TRACE(sign);
    const float largest = std::numeric_limits<float>::max();
    EXPECT_TRUE(
        allFinite(GrowEachCrown(&TreeSettings::MinimumBranchThickness, sign * float{Tip::kMost})));
    EXPECT_TRUE(noneFinite(GrowEachCrown(&TreeSettings::MinimumBranchThickness, sign * largest)));
    EXPECT_TRUE(allFinite(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier, sign * largest)));
    EXPECT_TRUE(allFinite(GrowEachCrown(&TreeSettings::Gnarl, sign * float{Bend::kMost})));
    EXPECT_TRUE(noneFinite(GrowEachCrown(&TreeSettings::Gnarl, sign * 2.55e38f)));
    // So bent, the centres of long steps lie further apart than a float holds.
    using Step = decltype(TreeSettings::BranchLength);
    for (const bool climbing : {false, true}) {
      for (const float step : {37.18f, float{Step::kMost}}) {
        SCOPED_TRACE(fmt::format("bent, a step of {}{}", step, climbing ? ", climbing" : ""));
        EXPECT_TRUE(allFinite(GrowEachCrown([&](TreeSettings& settings) {
          if (climbing) ClimbTheLongestAndSteepest(settings);
          settings.Gnarl = sign * float{Bend::kMost};
          settings.BranchLength = step;
        })));
      }
    }
    EXPECT_TRUE(allFinite(GrowEachCrown(&TreeSettings::SubTrunkAreaMultiplier2, sign * largest)));
    for (const float first : {-largest, largest}) {
      for (const float side : {-largest, largest}) {
        SCOPED_TRACE(fmt::format("{} {}", first, side));
        EXPECT_TRUE(allFinite(GrowEachCrown([&](TreeSettings& settings) {
          settings.MinimumBranchThickness = sign * float{Tip::kMost};
          settings.SubTrunkAreaMultiplier = first;
          settings.SubTrunkAreaMultiplier2 = side;
        })));
      }
    }
    // The trunk as wide as its widths hold apart, and its offspring's first branches far wider.
    EXPECT_TRUE(allFinite(GrowEachCrown([&](TreeSettings& settings) {
      settings.TrunkGroundAndLineThicknessMinMax = Vec2(-1.7e38f, 1.7e38f);
      settings.SubTrunkAreaMultiplier = sign * 2e38f;
    })));
  }
  EXPECT_TRUE(allFinite(
      GrowEachCrown(&TreeSettings::TrunkGroundAndLineThicknessMinMax, Vec2(-1.7e38f, 1.7e38f))));
  const Vec2 apart(-1.8e38f, 1.8e38f);
  EXPECT_TRUE(noneFinite(GrowEachCrown(&TreeSettings::TrunkGroundAndLineThicknessMinMax, apart)));
  auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  settings.TrunkGroundAndLineThicknessMinMax = apart;
  EXPECT_THROW(settings.Validate(), JsonError);

  settings = LoadData<TreeSettings>(TreeSettings::kFile);
  ClimbTheLongestAndSteepest(settings);
  ASSERT_NO_THROW(settings.Validate());
  ASSERT_TRUE(decltype(settings.GrowOffset)::Holds(settings.GrowOffset));
  const auto climbing = [](float step) {
    return GrowEachCrown([step](TreeSettings& settings) {
      ClimbTheLongestAndSteepest(settings);
      settings.BranchLength = step;
    });
  };
  EXPECT_TRUE(allFinite(climbing(decltype(TreeSettings::BranchLength)::kMost)));
  EXPECT_TRUE(noneFinite(climbing(7.8e33f)));
  // Bent as far as the file takes, a centre lies up to 1.35 times the bend from its place, which
  // leaves a place little of what a float holds: the far centres pass it sooner.
  for (const float sign : {-1.0f, 1.0f}) {
    EXPECT_TRUE(noneFinite(GrowEachCrown([sign](TreeSettings& settings) {
      ClimbTheLongestAndSteepest(settings);
      settings.Gnarl = sign * float{Bend::kMost};
      settings.BranchLength = 6e32f;
    })));
  }
  // So bent, at the most step, a climb steeply up beside the longest offset straight up, which
  // runs the wood along it, keeps every edge a number; beside a longer offset none is.
  const auto upAlongTheOffset = [](float length) {
    return GrowEachCrown([length](TreeSettings& settings) {
      ClimbTheLongestAndSteepest(settings);
      settings.SubTrunkGrowDirMinMaxAngle = Vec2(100);
      settings.GrowOffset = Vec3(0, length, 0);
      settings.Gnarl = -float{Bend::kMost};
      settings.BranchLength = float{decltype(TreeSettings::BranchLength)::kMost};
    });
  };
  EXPECT_TRUE(allFinite(upAlongTheOffset(TreeSettings::kLongestGrowOffset)));
  EXPECT_TRUE(noneFinite(upAlongTheOffset(4.9f)));
}

// A stroke to the left near the top of the canvas, on which a root's first step of 41.04 lands
// beyond the reach of every leaf in an offspring of one crown of the table, and of 60 in one of
// each crown: without a short branch towards its leaves, such an offspring has no root.
const std::vector<Vec2> kRootlessAtLongSteps{{0.39373827f, 4.7330904f},
                                             {-5.25598049f, 4.05369568f},
                                             {-6.1331625f, 0.687288761f},
                                             {-5.25276089f, 4.54984188f}};

// At those steps, and at the longest that the range takes, every offspring of every crown of the
// table has a root on that stroke and on the stroke of the tests: one whose first step lands
// beyond the reach of every leaf grows a short branch towards them instead, with no error.
TEST(TreeCreator, NoStepLeavesAnOffspringWithoutARoot) {
  const auto leftOut = [](float step, const std::vector<Vec2>& stroke) {
    int crowns = 0;
    for (const TreeAuctionDetails& auction :
         LoadData<TreeGameData>("LevelData/treedata.json").levelData) {
      auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
      settings.BranchLength = step;
      const Grown grown = Grow(settings, auction, stroke);
      crowns += !grown.errors.empty();
    }
    return crowns;
  };
  using Step = decltype(TreeSettings::BranchLength);
  for (const float step : {float{Step::kMost}, 41.04f, 60.0f}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(leftOut(step, kRootlessAtLongSteps), 0);
    EXPECT_EQ(leftOut(step, {{0, -5}, {1, -2}, {-1, 1}}), 0);
  }
}

// Of the offsets of the greatest length that the file takes, the one down a cube's corner.
const Vec3 kLongestOffset = Normalized(Vec3(-1, -1, -1)) * TreeSettings::kLongestGrowOffset;

// With each offspring as far behind the one before, and each branch behind the one before on its
// joint, as their ranges take, one offspring more than an auction may ask for puts the back of the
// crown past the far plane of the canvas's cameras, 10 before it.
TEST(TreeCreator, AnOffspringMoreThanTheMostPutsTheBackOfTheCrownBeyondTheFarPlane) {
  const float seen = Lens{}.farClip - 10;
  const auto deepest = [](int offspring) {
    float depth = 0;
    using Behind = decltype(TreeSettings::PerSubTrunkZOffset);
    for (const Grown& grown :
         GrowEachCrown(&TreeSettings::PerSubTrunkZOffset, Behind::kMost, offspring)) {
      for (const auto& wood : grown.wood) depth = std::max(depth, std::get<0>(wood));
    }
    return depth;
  };
  constexpr int kMostOffspring = decltype(TreeAuctionDetails::NrOfTrunkOffsprings)::kMost;
  EXPECT_LT(deepest(kMostOffspring), seen);
  EXPECT_GT(deepest(kMostOffspring + 1), seen);
}

// A climb of the most steps, which no leaf within reach stops, past the most leaves, under as many
// offspring as an auction may ask for: each offspring grows and is drawn.
TEST(TreeCreator, GrowsAndDrawsTheLongestClimbPastTheMostLeaves) {
  auto settings = LoadData<TreeSettings>(TreeSettings::kFile);
  settings.SubTrunkSearchLeafMaxTryCount = decltype(settings.SubTrunkSearchLeafMaxTryCount)::kMost;
  settings.MinNrOfLeaves = settings.MaxNrOfLeaves = decltype(settings.MaxNrOfLeaves)::kMost;
  settings.MaxLeafDistance = Vec2(0);
  TreeAuctionDetails fullest = LoadData<TreeGameData>("LevelData/treedata.json").levelData.back();
  fullest.NrOfTrunkOffsprings = decltype(fullest.NrOfTrunkOffsprings)::kMost;
  const Grown grown = Grow(settings, fullest, {{0, -5}, {1, -2}, {-1, 1}});
  EXPECT_THAT(grown.errors, testing::IsEmpty());
  EXPECT_EQ(grown.branches, static_cast<std::size_t>(fullest.NrOfTrunkOffsprings));
  EXPECT_GT(grown.places.size(), 10u * settings.SubTrunkSearchLeafMaxTryCount);
  EXPECT_LT(grown.reach, 1e6f);
}

// In a new game, a painting is drawn and judged, looked at, and kept, all without a report.
template <typename Look>
void PaintJudgeAndKeep(Look atTheVerdict) {
  MuseumDriver game({.frameTime = 0.05f});
  game.Enter(GalleryType::RedTree);
  game.RunFor(1);
  Player player(game);
  player.Draw();
  player.AwaitVerdict();
  atTheVerdict();
  player.Keep();
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

// At the verdict: offspring stand, every edge of their wood is a number, and each has a branch.
void LooksAtTheWood() {
  const std::size_t offspring = Player::Manager().easel->treeCreator->Trees().size();
  EXPECT_GT(offspring, 0u);
  for (const BranchRenderer* branch : Branches()) {
    const Bounds bounds = branch->LocalBounds();
    for (const float edge : {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y}) {
      ASSERT_TRUE(std::isfinite(edge));
    }
  }
  EXPECT_GT(Branches().size(), offspring);  // The trunk, and a branch of each offspring at least.
}

// A row of the growth at a bound of its range, in a new game: the tree is painted and drawn, judged
// and kept, without a report.
TEST(RedTreeBounds, ARowOfTheGrowthAtEachBoundIsPaintedJudgedAndKept) {
  using S = TreeSettings;
  const auto pair = [](float value) { return Json(Json::Array{Json(value), Json(value)}); };
  using Step = decltype(S::BranchLength);
  using Climb = decltype(S::SubTrunkSearchLeafMaxTryCount);
  using Leaves = decltype(S::MaxNrOfLeaves);
  using Pieces = decltype(S::MinAmountOfBranchPieces);
  using Passes = decltype(S::GrowIterationsBeforeStop);
  using Tip = decltype(S::MinimumBranchThickness);
  using Bend = decltype(S::Gnarl);
  const std::pair<std::string, Json> rows[] = {
      {"MinimumBranchThickness", Json(Tip::kMost)},
      {"SubTrunkAreaMultiplier", Json(double{std::numeric_limits<float>::max()})},
      {"SubTrunkAreaMultiplier", Json(double{std::numeric_limits<float>::lowest()})},
      {"SubTrunkAreaMultiplier2", Json(double{std::numeric_limits<float>::max()})},
      {"SubTrunkAreaMultiplier2", Json(double{std::numeric_limits<float>::lowest()})},
      {"Gnarl", Json(Bend::kMost)},
      {"TrunkGroundAndLineThicknessMinMax", Json(Json::Array{Json(-1.7e38), Json(1.7e38)})},
      {"MinLeafDistance", pair(std::numeric_limits<float>::lowest())},
      {"MinLeafDistance", pair(std::numeric_limits<float>::max())},
      {"BranchLength", Json(Step::kLeast)},
      {"BranchLength", Json(Step::kMost)},
      {"SubTrunkSearchLeafMaxTryCount", Json(std::int64_t{Climb::kMost})},
      {"MinNrOfLeaves", Json(std::int64_t{Leaves::kMost})},
      {"MaxNrOfLeaves", Json(std::int64_t{Leaves::kMost})},
      {"MinAmountOfBranchPieces", Json(std::int64_t{Pieces::kMost})},
      {"GrowIterationsBeforeStop", Json(std::int64_t{Passes::kLeast})},
      {"GrowOffset",
       Json(Json::Array{Json(kLongestOffset.x), Json(kLongestOffset.y), Json(kLongestOffset.z)})},
      {"EllipsRadiusOffset", Json(double{std::numeric_limits<float>::lowest()})},
      {"EllipsRadiusOffset", Json(double{std::numeric_limits<float>::max()})},
  };
  const Json shipped = Json::Parse(*ReadDataText(S::kFile));
  for (const auto& [field, value] : rows) {
    SCOPED_TRACE(field + " " + value.Dump());
    const std::vector<slips::Step> path{field};
    const DataFileStandIn standIn(S::kFile, slips::Replaced(shipped, path, value).Dump());
    PaintJudgeAndKeep(LooksAtTheWood);
  }
}

// The crown of the first auction, which a new game paints, at the ends of what a number holds: its
// roots, which no leaf is near enough to pull, climb into twigs.
TEST(RedTreeBounds, AFirstAuctionWithItsCrownAtTheEndsOfANumberIsPaintedJudgedAndKept) {
  const auto vector = [](float x, float y) {
    return Json(Json::Object{{"x", Json(double{x})}, {"y", Json(double{y})}, {"z", Json(0.0)}});
  };
  constexpr float kLowest = std::numeric_limits<float>::lowest();
  constexpr float kMost = std::numeric_limits<float>::max();
  const std::string levels = "LevelData/treedata.json";
  const Json table = Json::Parse(*ReadDataText(levels));
  for (const auto& [field, value] : {std::pair{"LeafOrigin", vector(kLowest, kMost)},
                                     std::pair{"LeafOrigin", vector(kMost, kLowest)},
                                     std::pair{"LeafRadius", vector(kLowest, kMost)}}) {
    SCOPED_TRACE(std::string(field) + " " + value.Dump());
    const std::vector<slips::Step> path{"levelData", std::size_t{0}, field};
    const DataFileStandIn standIn(levels, slips::Replaced(table, path, value).Dump());
    PaintJudgeAndKeep(LooksAtTheWood);
  }
}

std::size_t PiecesOf(const TreeCreator& creator) {
  std::size_t pieces = 0;
  for (const Tree& tree : creator.Trees()) pieces += tree.Bones().branchPieces.size();
  return pieces;
}

// The fullest row of the growth: every count at the most that its range takes, leaves that no
// branch ever reaches, and as many offspring as an auction may ask for in the fullest crown of the
// table. Its millions of pieces are let go once the tree stands, and the painting is judged and
// kept.
TEST(RedTreeBounds, TheFullestRowOfTheGrowthIsPaintedJudgedAndKeptAndLetsGoOfItsPieces) {
  using S = TreeSettings;
  const auto most = [](auto field) {
    return Json(static_cast<std::int64_t>(decltype(field)::kMost));
  };
  Json growth = Json::Parse(*ReadDataText(S::kFile));
  for (const auto& [field, value] : std::initializer_list<std::pair<std::string, Json>>{
           {"MinNrOfLeaves", most(S{}.MinNrOfLeaves)},
           {"MaxNrOfLeaves", most(S{}.MaxNrOfLeaves)},
           {"SubTrunkSearchLeafMaxTryCount", most(S{}.SubTrunkSearchLeafMaxTryCount)},
           {"GrowIterationsBeforeStop", most(S{}.GrowIterationsBeforeStop)},
           {"MaxMillisecondsBeforeYield", most(S{}.MaxMillisecondsBeforeYield)},
           {"MinLeafDistance", Json(Json::Array{Json(0.0), Json(0.0)})}}) {
    const std::vector<slips::Step> path{field};
    growth = slips::Replaced(growth, path, value);
  }
  const DataFileStandIn growthStandIn(S::kFile, growth.Dump());
  const std::string levels = "LevelData/treedata.json";
  const Json table = Json::Parse(*ReadDataText(levels));
  const std::vector<slips::Step> offspring{
      "levelData", table.Find("levelData")->If<Json::Array>()->size() - 1, "NrOfTrunkOffsprings"};
  const DataFileStandIn levelsStandIn(
      levels,
      slips::Replaced(table, offspring, most(TreeAuctionDetails{}.NrOfTrunkOffsprings)).Dump());

  MuseumDriver game({.frameTime = 0.05f});
  game.Enter(GalleryType::RedTree);
  game.RunFor(1);
  Player::Manager().GoToAuction(Player::Manager().levels->LoadedData().Count() - 1);
  game.RunFor(1);
  TreeCreator& creator = *Player::Manager().easel->treeCreator;
  std::size_t grown = 0;
  creator.onTreeFullyGrown.Connect(creator, [&] { grown = PiecesOf(creator); });
  Player player(game);
  player.Draw();
  player.AwaitVerdict();
  EXPECT_GT(grown, 1'000'000u);
  EXPECT_EQ(creator.Trees().size(),
            static_cast<std::size_t>(decltype(TreeAuctionDetails::NrOfTrunkOffsprings)::kMost));
  EXPECT_TRUE(creator.AllTreesAreGenerated());
  // The standing tree lets go of one offspring's pieces a frame, once its picture shows.
  game.RunUntil([&] { return PiecesOf(creator) == 0; }, 10);
  EXPECT_EQ(PiecesOf(creator), 0u);
  EXPECT_GT(Branches().size(), 1000u);
  player.Keep();
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

// An offset too long in all, though each of its numbers lies in its range, is the one slip of the
// file: it keeps its default with one report, and the gallery paints and keeps a painting.
TEST(RedTreeBounds, AnOffsetTooLongInAllKeepsItsDefaultWithOneReport) {
  const DataFileStandIn standIn =
      DataChange::Number(TreeSettings::kFile, "GrowOffset", "[0, 0.05, 0]", "[3, -3, -3]")
          .StandIn();
  MuseumDriver game({.frameTime = 0.05f});
  game.Enter(GalleryType::RedTree);
  game.RunFor(1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("GrowOffset")));
  EXPECT_EQ(Vec3(ReadOnceARun<TreeSettings>(TreeSettings::kFile).GrowOffset), Vec3(0));
  Player player(game);
  player.PaintAndKeep();
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

// The pixels of the canvas that the crown's wood takes on the screen beside the trunk, which
// stands before it: those that change when the crown is taken away.
int CrownPixelsBesideTheTrunk(MuseumDriver& game) {
  const float trunkDepth = ReadOnceARun<TreeSettings>(TreeSettings::kFile).PerSubTrunkZOffset / 2;
  TreePicture& picture = *TheWorld().Find<TreePicture>();
  picture.SetEnabled(false);  // The wood itself.
  Time().SetScale(0);
  game.RunFrames();
  const Bitmap whole = game.Screenshot();
  std::vector<SceneObject*> crown;
  for (BranchRenderer* branch : Branches()) {
    if (branch->Object().Position().z > trunkDepth) crown.push_back(&branch->Object());
  }
  for (SceneObject* wood : crown) wood->SetActive(false);
  game.RunFrames();
  const int beside = CountDifferences(whole, game.Screenshot(), game.ScreenRect("DrawingArea"));
  for (SceneObject* wood : crown) wood->SetActive(true);
  Time().SetScale(1);
  picture.SetEnabled(true);
  return beside;
}

// A stroke down the trunk and back, along which the crown of the table's `Things` grows up the
// trunk when its steps are short.
const std::vector<Vec2> kCrownBehindTheTrunk{
    {-1.869f, 1.838f}, {-2.957f, -6.495f}, {-2.754f, -1.548f}};

// The stroke of the tests of the bounds.
const std::vector<Vec2> kBoundsStroke{{0, -5}, {1, -2}, {-1, 1}};

// Each crown's wood in the smallest window, the stroke drawn in a new game as the first painting
// of each auction of the table, in turn.
std::vector<int> CrownPixelsOfEachAuction(const std::vector<Vec2>& stroke,
                                          std::function<void()> beforeStart = {}) {
  MuseumDriver game(
      {.size = {480, 360}, .frameTime = 0.05f, .beforeStart = std::move(beforeStart)});
  game.Enter(GalleryType::RedTree);
  game.RunFor(1);
  Player player(game);
  std::vector<int> pixels;
  const int auctions =
      static_cast<int>(LoadData<TreeGameData>("LevelData/treedata.json").levelData.size());
  for (int auction = 0; auction < auctions; ++auction) {
    Player::Manager().GoToAuction(auction, /*force=*/true);
    game.RunFor(1);
    player.Draw(stroke);
    game.RunUntil(IsJudging, 20);
    pixels.push_back(CrownPixelsBesideTheTrunk(game));
  }
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
  return pixels;
}

// At the least step of a branch, read from the file, a short stroke on the right of the canvas
// shows every crown of the table beside its trunk in the smallest window, by a pixel or a few: at
// that step each crown spans a few pixels. A shorter step grows a smaller crown, and that stroke
// then hides some.
TEST(RedTreeBounds, EveryCrownShowsBesideItsTrunkOnAStrokeAtTheLeastStepOfABranch) {
  const std::vector<Vec2> onTheRight{
      {6.158f, -0.882f}, {6.567f, 0.72f}, {5.331f, -1.219f}, {6.299f, -0.916f}};
  {
    const DataFileStandIn standIn =
        DataChange::Number(TreeSettings::kFile, "BranchLength", "0.15", "0.00095").StandIn();
    EXPECT_THAT(CrownPixelsOfEachAuction(onTheRight), testing::Each(testing::Gt(0)));
  }
  EXPECT_THROW(FromJson<TreeSettings>(Json::Parse(R"({"BranchLength": 0.0009})")), JsonError);
  const std::vector<int> shorter = CrownPixelsOfEachAuction(onTheRight, [] {
    const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile)).BranchLength =
        0.0009f;
  });
  EXPECT_THAT(shorter, testing::Contains(0));
}

// A stroke that covers the canvas, back and forth from its top down to its foot.
std::vector<Vec2> OverTheWholeCanvas() {
  std::vector<Vec2> stroke;
  for (int row = 0; row < 40; ++row) {
    const float y = 6.3f - 0.32f * static_cast<float>(row);
    const float side = row % 2 == 0 ? 8.3f : -8.3f;
    stroke.insert(stroke.end(), {{-side, y}, {side, y}});
  }
  return stroke;
}

// Whatever the growth, a stroke may hide a crown behind its trunk: one that covers the canvas hides
// every crown of the file's own row, which the stroke of the tests shows by thousands of pixels. So
// a crown hidden on some stroke is the player's painting, and bounds no number of the growth: a row
// fails where no stroke shows every crown of the table.
TEST(RedTreeBounds, AStrokeOverTheWholeCanvasHidesEveryCrownOfTheFilesOwnRow) {
  EXPECT_THAT(CrownPixelsOfEachAuction(kBoundsStroke), testing::Each(testing::Gt(1000)));
  EXPECT_THAT(CrownPixelsOfEachAuction(OverTheWholeCanvas()), testing::Each(0));
}

// At one pass of the growth, the least that the file takes, a short stroke in the canvas's lower
// right corner shows every crown of the table beside its trunk in the smallest window, though
// each crown is a few pieces that most strokes hide, as the stroke of the tests does. At none
// every offspring is left out (tree_test).
TEST(RedTreeBounds, EveryCrownShowsBesideItsTrunkOnAStrokeAtTheFewestPassesOfTheGrowth) {
  const DataFileStandIn standIn =
      DataChange::Number(TreeSettings::kFile, "GrowIterationsBeforeStop", "220", "1").StandIn();
  EXPECT_THAT(CrownPixelsOfEachAuction({{7.33f, -6.132f}, {7.308f, -6.5f}}),
              testing::Each(testing::Gt(0)));
  EXPECT_THAT(CrownPixelsOfEachAuction(kBoundsStroke), testing::Contains(0));
}

// However far leaves are reached from, read from the file up to the ends of a float, a stroke low
// on the left shows every crown of the table beside its trunk in the smallest window: every
// offspring reaches its leaves at once, and grows a short branch towards them.
TEST(RedTreeBounds, EveryCrownShowsBesideItsTrunkOnAStrokeHoweverFarLeavesAreReached) {
  const std::vector<Vec2> lowOnTheLeft{{-4.254f, -5.89f},  {-4.394f, -3.831f}, {-5.572f, -4.94f},
                                       {-3.055f, -3.122f}, {-5.673f, -1.028f}, {-6.444f, -2.257f}};
  for (const char* reached : {"[3.4e38, 3.4e38]", "[-3.4e38, 3.4e38]", "[-3.4e38, -3.4e38]"}) {
    SCOPED_TRACE(reached);
    const DataFileStandIn standIn =
        DataChange::Number(TreeSettings::kFile, "MinLeafDistance", "[0.16, 0.2]", reached)
            .StandIn();
    EXPECT_THAT(CrownPixelsOfEachAuction(lowOnTheLeft), testing::Each(testing::Gt(0)));
  }
}

// However far the leaves are spread, and at the longest step of a branch, every crown of the
// table shows wood beside its trunk: at the ends of what a number holds, each offspring's root
// climbs towards no leaf into a twig, a root whose first step lands beyond the reach of every leaf
// grows a short branch towards them, and the longest climb sets off across the canvas.
TEST(RedTreeBounds, EveryCrownShowsBesideItsTrunkHoweverFarItsLeavesAndAtTheLongestStep) {
  using Step = decltype(TreeSettings::BranchLength);
  const std::pair<std::string, std::function<void(TreeSettings&)>> rows[] = {
      {"lowest widening",
       [](TreeSettings& s) { s.EllipsRadiusOffset = std::numeric_limits<float>::lowest(); }},
      {"most widening",
       [](TreeSettings& s) { s.EllipsRadiusOffset = std::numeric_limits<float>::max(); }},
      {"longest step", [](TreeSettings& s) { s.BranchLength = Step::kMost; }},
      // Each of which left every offspring out, its root's first step beyond every leaf's reach.
      {"longest step beside a short reach",
       [](TreeSettings& s) {
         s.BranchLength = Step::kMost;
         s.MaxLeafDistance = Vec2(10);
       }},
      {"longest step beside the longest offset along it",
       [](TreeSettings& s) {
         s.BranchLength = Step::kMost;
         s.GrowOffset = Vec3(0, TreeSettings::kLongestGrowOffset, 0);
       }},
      {"longest step beside the longest and steepest climb", [](TreeSettings& s) {
         s.BranchLength = Step::kMost;
         ClimbTheLongestAndSteepest(s);
       }}};
  for (const auto& [name, change] : rows) {
    SCOPED_TRACE(name);
    for (const std::vector<Vec2>& stroke : {kBoundsStroke, kCrownBehindTheTrunk}) {
      EXPECT_THAT(CrownPixelsOfEachAuction(stroke,
                                           [&change] {
                                             change(const_cast<TreeSettings&>(
                                                 ReadOnceARun<TreeSettings>(TreeSettings::kFile)));
                                           }),
                  testing::Each(testing::Gt(100)));
    }
  }
  // And with the middles, or the radii, of every crown of the table at the ends of a number.
  const std::string levels = "LevelData/treedata.json";
  const Json table = Json::Parse(*ReadDataText(levels));
  const std::size_t entries = table.Find("levelData")->If<Json::Array>()->size();
  constexpr double kLowest = std::numeric_limits<float>::lowest();
  constexpr double kMost = std::numeric_limits<float>::max();
  for (const auto& [field, x, y] :
       {std::tuple{"LeafOrigin", kMost, kLowest}, std::tuple{"LeafRadius", kLowest, kMost}}) {
    SCOPED_TRACE(field);
    Json far = table;
    for (std::size_t entry = 0; entry < entries; ++entry) {
      const std::vector<slips::Step> path{"levelData", entry, field};
      far = slips::Replaced(far, path, Json(Json::Object{{"x", Json(x)}, {"y", Json(y)}}));
    }
    const DataFileStandIn standIn(levels, far.Dump());
    for (const std::vector<Vec2>& stroke : {kBoundsStroke, kCrownBehindTheTrunk}) {
      EXPECT_THAT(CrownPixelsOfEachAuction(stroke), testing::Each(testing::Gt(100)));
    }
  }
}

// At the longest offset of a step that the file takes, the wood runs along it, which outweighs
// the pull of the leaves. Along each of six directions, straight down, to the side, towards the
// eye, away from it, back down and down a cube's corner, a stroke shows every crown of the table
// beside its trunk in the smallest window. The file reads each, and refuses one longer.
TEST(RedTreeBounds, EveryCrownShowsBesideItsTrunkOnAStrokeAtTheLongestOffsetOfAStep) {
  const auto read = [](Vec3 offset) {
    return FromJson<TreeSettings>(Json::Parse(
        fmt::format(R"({{"GrowOffset": [{}, {}, {}]}})", offset.x, offset.y, offset.z)));
  };
  const auto offsetBy = [](Vec3 offset) {
    return [offset] {
      const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile)).GrowOffset =
          offset;
    };
  };
  const struct {
    Vec3 along;
    std::vector<Vec2> stroke;
  } rows[] = {
      {{0, -1, 0}, {{3.38f, -5.866f}, {2.626f, -4.628f}, {-2.002f, -4.551f}}},
      {{1, 0, 0}, {{-6.935f, 6.204f}, {-6.173f, 6.201f}, {-4.957f, 6.3f}, {-6.025f, 6.278f}}},
      {{0, 0, -1},
       {{-2.721f, -2.74f},
        {-2.691f, -1.781f},
        {-3.547f, 3.436f},
        {3.586f, -4.163f},
        {4.229f, -3.582f}}},
      {{0, 0, 1}, {{1.056f, -3.091f}, {2.212f, -2.852f}, {3.561f, 2.415f}, {7.738f, 3.96f}}},
      {Normalized(Vec3(-1, -1, 0)),
       {{2.5f, -3.169f}, {2.982f, -2.92f}, {3.096f, -4.523f}, {6.301f, 4.442f}, {-5.734f, 6.232f}}},
      {Normalized(Vec3(-1, -1, -1)),
       {{-2.748f, -3.689f},
        {-2.523f, -4.47f},
        {2.928f, 4.006f},
        {4.146f, 1.363f},
        {1.943f, 2.905f}}}};
  constexpr float kLongest = 4.6f;
  for (const auto& [along, stroke] : rows) {
    const Vec3 longest = along * kLongest;
    SCOPED_TRACE(fmt::format("{}, {}, {}", longest.x, longest.y, longest.z));
    ASSERT_EQ(Vec3(read(longest).GrowOffset), longest);
    EXPECT_THAT(CrownPixelsOfEachAuction(stroke, offsetBy(longest)),
                testing::Each(testing::Gt(100)));
  }
  EXPECT_THROW(read(Vec3(0, -kLongest * 1.001f, 0)), JsonError);
}

// The canvas's cameras stand 10 before it. With the most offspring, each as far behind the one
// before as the range takes, the branches of every crown, each as far behind the one before on
// their joint as its range takes, stay within their view at the bounds; beyond either the back of
// the crowns passes its far plane and is not drawn. With the offspring at the trunk's depth and
// the steps at their least, the front of the crowns stays behind the near plane, and beyond it
// passes the plane and is not drawn.
TEST(TreeCreator, TheDeepestBranchesStayBeforeTheFarPlaneAtTheBoundOfTheirSteps) {
  constexpr float kCameraDistance = 10;
  const float seen = Lens{}.farClip - kCameraDistance;
  const float nearest = Lens{}.nearClip - kCameraDistance;
  const auto deepest = [](const std::vector<Grown>& crowns) {
    float depth = 0;
    for (const Grown& grown : crowns) {
      for (const auto& wood : grown.wood) depth = std::max(depth, std::get<0>(wood));
    }
    return depth;
  };
  const auto front = [](const std::vector<Grown>& crowns) {
    float depth = 0;
    for (const Grown& grown : crowns) {
      for (const auto& wood : grown.wood) depth = std::min(depth, std::get<0>(wood));
    }
    return depth;
  };
  using Step = decltype(TreeSettings::PerBranchZOffset);
  constexpr int kMostOffspring = decltype(TreeAuctionDetails::NrOfTrunkOffsprings)::kMost;
  EXPECT_LT(deepest(GrowEachCrown(&TreeSettings::PerBranchZOffset, Step::kMost, kMostOffspring)),
            seen);
  EXPECT_GT(deepest(GrowEachCrown(&TreeSettings::PerBranchZOffset, 120.0f, kMostOffspring)), seen);
  using Behind = decltype(TreeSettings::PerSubTrunkZOffset);
  EXPECT_LT(
      deepest(GrowEachCrown(&TreeSettings::PerSubTrunkZOffset, Behind::kMost, kMostOffspring)),
      seen);
  EXPECT_GT(deepest(GrowEachCrown(&TreeSettings::PerSubTrunkZOffset, 70.0f, kMostOffspring)), seen);
  EXPECT_GT(front(GrowEachCrown(&TreeSettings::PerBranchZOffset, Step::kLeast, kMostOffspring,
                                Behind::kLeast)),
            nearest);
  EXPECT_LT(
      front(GrowEachCrown(&TreeSettings::PerBranchZOffset, -1.25f, kMostOffspring, Behind::kLeast)),
      nearest);
}

// The growth's file with a number at the least that its range now takes is read as written, and a
// painting grows from it and is judged and kept.
TEST(TreeCreator, PaintsAndKeepsAPaintingWithTheTrunkCrownAndStepsAtTheirLeast) {
  const struct {
    std::string key, from, to;
  } numbers[] = {{"TrunkGroundAndLineThicknessMinMax", "[0.08, 1.6]", "[-3.4e38, 1.6]"},
                 {"PerBranchZOffset", "0.01", "-1.2"}};
  for (const auto& [key, from, to] : numbers) {
    SCOPED_TRACE(key);
    const DataFileStandIn standIn =
        DataChange::Number(TreeSettings::kFile, key, from, to).StandIn();
    PaintJudgeAndKeep([] { EXPECT_GT(Branches().size(), 50u); });
  }
}

TEST_F(RedTreeTest, TheSoundFollowsTheBrushAndTheCrown) {
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  EXPECT_EQ(PlayingCount(settings.Ambience), 1);
  EXPECT_EQ(GlobalParameter("FParam_Paused"), 0);
  game.Press(Player::OnScreen({0, -5}));
  game.MoveTo(Player::OnScreen({0, 2}), 0.7);
  EXPECT_EQ(PlayingCount(settings.PaintSFX), 1);
  EXPECT_NEAR(GlobalParameter("DrawingSpeed"), 0.5f, 0.1f);
  game.Release();
  game.RunFor(0.5);
  EXPECT_EQ(PlayingCount(settings.PaintSFX), 0);
  EXPECT_EQ(GlobalParameter("TrunkEnd"), 0);
  player.AwaitVerdict();
  EXPECT_EQ(GlobalParameter("TrunkEnd"), 1);
}

TEST_F(RedTreeTest, AFingerOnThePaintingShowsItBare) {
  player.Draw();
  player.AwaitVerdict();
  game.Press("DrawingArea");
  game.RunFor(0.5);
  for (const char* part : {"KeepButton", "Bars", "EvaluationText"})
    EXPECT_FALSE(game.IsActive(part));
  game.Release();
  game.RunFor(0.5);
  for (const char* part : {"KeepButton", "Bars", "EvaluationText"})
    EXPECT_TRUE(game.IsActive(part));
}

TEST_F(RedTreeTest, KeepCountsOnceAndNothingInterruptsIt) {
  Manager().GoToAuction(1);
  player.Draw();
  player.AwaitVerdict();
  const auto pester = [] {
    Manager().OnKeepBtnPressed();
    Manager().OnRedoBtnPressed();
    Manager().GoToAuction(0);
    Manager().ResetLevel();
  };
  pester();
  game.RunFor(1);
  pester();
  MuseumDriver::Manager().ShowPopup({.message = "Hello?", .btn1txt = "Hello", .overwrite = true});
  game.AnswerPopup();
  game.AnswerPopup("SubmitButton");
  ASSERT_TRUE(game.IsActive("Snapshot"));
  pester();
  EXPECT_FALSE(Branches().empty());
  player.AwaitLanding();
  EXPECT_EQ(Manager().CurrentAuctionIndex(), 1);
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_EQ(PicturesOnWall(), 1);
}

TEST_F(RedTreeTest, LeavingOrRestartingCancelsWhateverThePaintingWasDoing) {
  const auto expectBlank = [&] {
    game.RunFor(6);
    EXPECT_TRUE(Branches().empty());
    for (const char* part : {"TreeBackground", "Judging", "KeepButton", "Snapshot"}) {
      EXPECT_FALSE(game.IsActive(part)) << part;
    }
  };
  Manager().GoToAuction(1);
  for (const bool duringJudging : {false, true}) {
    player.Draw();
    if (duringJudging) game.RunUntil(IsJudging, 6);
    Manager().GoToAuction(0);
    game.Find<GalleryMenuUI>().HideMenu();
    player.Draw();
    expectBlank();
    Manager().GoToAuction(1);
  }

  MuseumDriver::Manager().yourName = "Ada";
  player.Draw();
  player.AwaitVerdict();
  game.TapAndWait("KeepButton");
  MuseumDriver::Manager().RestartActiveGallery();
  expectBlank();
  EXPECT_TRUE(Manager().IsFirstPainting());
}

TEST_F(RedTreeTest, EachKeepMovesOnToTheNextEntrysWordsInTheCurrentLanguage) {
  player.PaintAndKeep();
  Service<Localization>().SetLanguage("fr");
  std::vector<std::string> words;
  for (const auto& word : Manager().levels->WordsOfEntry(1))
    words.push_back(Translate(word.Term()));
  EXPECT_THAT(words, testing::Contains(Manager().CurrentAssignment()));
  EXPECT_THAT(TextOf("WhatToDrawText"), testing::StartsWith("Dessinez "));
}

// How many pixels on screen inside the area differ between the two pictures.
int Changed(const Bitmap& one, const Bitmap& other, Rect area) {
  area = area.Intersection(Rect::FromMinMax({}, Vec2(one.Size())));
  int changed = 0;
  for (int y = CeilToInt(area.y); y < FloorToInt(area.y + area.height); ++y) {
    for (int x = CeilToInt(area.x); x < FloorToInt(area.x + area.width); ++x)
      changed += one.At(x, y) != other.At(x, y);
  }
  return changed;
}

TEST_F(RedTreeTest, EachPaintingTurnsTheHueOfTheWholeSceneButNotOfThePanelsOverIt) {
  int seed = 0;
  while (std::abs(Random(seed).Float(-180, 180)) < 90) ++seed;
  Manager().SetGameSeed(seed);
  Manager().ResetLevel();
  Camera& screen = *Camera::Main();
  Camera& photographer = *Manager().easel->canvas->paintingGrabCamera;
  EXPECT_EQ(screen.post.hueShift, Random(seed).Float(-180, 180));
  EXPECT_EQ(photographer.post.hueShift, screen.post.hueShift);
  player.Draw();
  player.AwaitVerdict();

  const Bitmap turned = game.Screenshot();
  const Bitmap photo = Painting();
  screen.post.hueShift = photographer.post.hueShift = 0;
  const Bitmap plain = game.Screenshot();
  const Rect canvas = game.ScreenRect("DrawingArea");
  EXPECT_GT(Changed(turned, plain, canvas), canvas.width * canvas.height / 4);
  EXPECT_GT(Changed(turned, plain, game.ScreenRect("Room")), 0);
  for (const char* score : {"Composition/Track", "Flow/Track"})
    EXPECT_EQ(Changed(turned, plain, game.ScreenRect(score)), 0) << score;
  EXPECT_FALSE(Painting() == photo);

  Manager().ResetLevel();
  EXPECT_EQ(screen.post.hueShift, Random(seed).Float(-180, 180));
}

TEST_F(RedTreeTest, CanvasAndButtonsFitEveryWindow) {
  Manager().GoToAuction(1);
  player.Draw();
  player.AwaitVerdict();
  for (const Vec2i& size : {Vec2i(1024, 768), {2560, 1080}, {720, 1280}, {900, 900}}) {
    game.Resize(size);
    game.RunFor(0.5);
    const Rect canvas = game.ScreenRect("DrawingArea");
    const Rect panel = game.ScreenRect("SidePanel");
    EXPECT_LT(Distance(canvas.Max(), game.ScreenRect("PaintingPlace").Max()), 1);
    EXPECT_FALSE(canvas.Overlaps(panel));
    const Rect screen = Rect::FromMinMax({0, 0}, size);
    for (const Rect& part : {canvas, panel}) {
      EXPECT_TRUE(screen.Contains(part.Min()) && screen.Contains(part.Max())) << size.x;
    }
  }
}

// The flow and the jury take any number: a stroke that rests or never does, loses its flow or gains
// it, is drawn, judged and kept, and a score beyond the bar's ends shows, full or empty.
TEST_F(RedTreeTest, AStrokeIsJudgedAndKeptWithTheFlowAndTheJuryAtTheFarthestNumbers) {
  constexpr float kFar = std::numeric_limits<float>::max();
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Row {
    const char* name;
    FlowSettings flow;
    int minimalScore = 7;
    std::string shown;  // The flow's score, or the composition's where the jury is set.
    int marks = -1;     // That the bar lights.
  };
  const Row rows[] = {
      {"no move is a rest", {.FlowHoldDistance = -kFar}, 7, "10", 3},
      {"every move is a rest", {.FlowHoldDistance = kFar, .FlowHoldPunishTime = 0}, 7, "10", 3},
      {"a rest is punished at once", {.FlowHoldPunishTime = -kFar, .FlowHoldPunishAmount = 1}},
      {"a rest is never punished",
       {.FlowHoldPunishTime = kFar, .FlowHoldPunishAmount = 10},
       7,
       "10",
       3},
      {"a rest gains",
       {.FlowHoldPunishTime = 0, .FlowHoldPunishAmount = -kFar},
       7,
       std::to_string(kMost),
       3},
      {"a rest loses",
       {.FlowHoldPunishTime = 0, .FlowHoldPunishAmount = kFar},
       7,
       std::to_string(std::numeric_limits<int>::min()),
       0},
      {"the least score", {}, std::numeric_limits<int>::min()},
      {"the most score", {}, kMost, std::to_string(kMost), 3},
  };
  RedTreeSettings& settings = RedTreeSettings::Instance();
  const FlowSettings flow = settings.Flow;
  Easel& easel = *Manager().easel;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    settings.Flow = row.flow;
    easel.jury.minimalScore = row.minimalScore;
    const int kept = Player::Kept();
    game.RunUntil([&] { return game.CanTap("DrawingArea"); }, 5);
    game.Press(Player::OnScreen({0, -5}));
    game.MoveTo(Player::OnScreen({1, -2}));
    game.RunFor(1);  // At rest.
    game.MoveTo(Player::OnScreen({-1, 1}));
    game.Release();
    player.AwaitVerdict();
    EXPECT_GT(Branches().size(), 50u);
    if (!row.shown.empty()) {
      const std::string score = row.minimalScore == 7 ? "Flow" : "Composition";
      EXPECT_EQ(TextOf(score + "/Score"), row.shown);
      const JudgingElement& bar = *game.Object(score).Get<JudgingElement>();
      if (row.marks >= 0) {
        EXPECT_EQ(
            bar.bar70->IsActiveSelf() + bar.bar90->IsActiveSelf() + bar.bar100->IsActiveSelf(),
            row.marks);
      }
    }
    player.Keep();
    EXPECT_EQ(Player::Kept(), kept + 1);
    Manager().GetCurrentAuctionData().PaintingsCompleted = kept;  // Room on the wall for the next.
    Manager().ResetLevel();
  }
  settings.Flow = flow;
}

// Every time of the gallery, as the settings file has them: of the tree's background, the judging,
// the snapshot's flight, the sale and its results.
void SetEveryTime(RedTreeSettings& settings, float seconds) {
  for (float* time :
       {&settings.TreeBgAppearDuration, &settings.AnimationStepDuration,
        &settings.Judging.JudgingTermFillTime, &settings.Judging.TimeBetweenJudgingTerms,
        &settings.Snapshot.SnapShotFlashDelay, &settings.Snapshot.SnapShotFadeInDuration,
        &settings.Snapshot.SnapShotShowInCenterDuration,
        &settings.Snapshot.SnapShotMoveToCornerDuration, &settings.Selling.payoutDelay,
        &settings.Selling.totalPayoutDuration, &settings.Selling.dollarBillDuration,
        &settings.Selling.dollarBillStartMoveDelay}) {
    *time = seconds;
  }
}

class RedTreeTimed : public RedTreeTest, public testing::WithParamInterface<float> {};

// No time or less is none, and a long time is waited out: an auction is painted, judged, kept,
// sold and cashed in, and the next one offers its canvas.
TEST_P(RedTreeTimed, AnAuctionPlaysThroughWhateverItsTimes) {
  SetEveryTime(RedTreeSettings::Instance(), GetParam());
  game.SetFrameTime(0.25f);  // For the long times; the short ones pass in a frame.
  constexpr double kLong = 3600;
  while (!Manager().GetCurrentAuctionData().IsReadyForAuction()) {
    const int kept = Player::Kept();
    player.Draw();
    game.RunUntil([&] { return game.Offers("KeepButton"); }, kLong);
    game.Tap("KeepButton");
    if (game.IsPopupOpen()) game.AnswerPopup("SubmitButton");
    game.RunFor(0.3);
    game.RunUntil([&] { return !game.IsActive("Snapshot"); }, kLong);
    game.RunFrames(2);
    ASSERT_EQ(Player::Kept(), kept + 1);
  }
  game.RunUntil([&] { return game.IsActive("GalleryWall"); }, kLong);
  for (int i = 0; i < Player::Kept(); ++i) {
    game.RunFor(1);
    game.Tap(Player::Tag(i));
    game.RunUntil([&] { return Player::Tag(i).IsSold(); }, kLong);
  }
  game.TapWhenOffered("NextAuctionButton", kLong);
  EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("DrawingArea"); }, kLong));
  EXPECT_EQ(Manager().CurrentAuctionIndex(), 1);
  EXPECT_GT(Manager().TotalMoney(), 0);
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Times, RedTreeTimed, testing::Values(-1000.0f, 0.0f, 61.0f));

// The photograph of a kept painting lets every touch through and is gone once it reaches the wall,
// at whatever scale it is shown: the next painting is offered.
TEST_F(RedTreeTest, AKeptPaintingFliesToTheWallAtAnyScale) {
  SnapshotSettings& snapshot = RedTreeSettings::Instance().Snapshot;
  constexpr float kHuge = 1e30f;
  for (const auto& [middle, end] :
       {std::pair(0.0f, Vec3(0)), {-kHuge, Vec3(kHuge)}, {kHuge, Vec3(-kHuge, 0, kHuge)}}) {
    SCOPED_TRACE(middle);
    snapshot.SnapshotScale = middle;
    snapshot.SnapShotEndScale = end;
    const int kept = Player::Kept();
    player.Draw();
    game.TapWhenOffered("KeepButton", 60);
    if (game.IsPopupOpen()) game.AnswerPopup("SubmitButton");
    game.RunFor(0.3);
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsActive("Snapshot"); }, 10));
    game.RunFrames(2);
    ASSERT_EQ(Player::Kept(), kept + 1);
  }
  // The auction's last painting is kept, and its sale begins.
  EXPECT_TRUE(game.RunUntil([&] { return game.IsActive("GalleryWall"); }, 10));
  EXPECT_THAT(game.Log().Errors(), testing::IsEmpty());
}

// The pixels of the canvas that the stroke does not paint while it is drawn, with the brush's
// width multiplied so, on a painting whose hue is not turned.
int UnpaintedWhileDrawing(MuseumDriver& game, const std::vector<Vec2>& stroke, float multiplier) {
  RedTreeSettings::Instance().DrawingLineWidthMultiplier = multiplier;
  Player::Manager().ResetLevel();
  game.RunFor(0.5);
  Camera::Main()->post.hueShift = 0;
  game.RunUntil([&] { return game.CanTap("DrawingArea"); }, 5);
  game.Press(Player::OnScreen(stroke.front()));
  for (const Vec2& point : stroke) game.MoveTo(Player::OnScreen(point));
  game.RunFrames(2);
  const Bitmap shot = game.Screenshot();
  const Rect canvas = game.ScreenRect("DrawingArea");
  int unpainted = 0;
  for (int y = CeilToInt(canvas.y) + 2; y < FloorToInt(canvas.Max().y) - 2; ++y) {
    for (int x = CeilToInt(canvas.x) + 2; x < FloorToInt(canvas.Max().x) - 2; ++x) {
      unpainted += !testing::Matches(Shows(palette::kRed, 40))(shot.At(x, y));
    }
  }
  game.Release();
  game.RunFor(3);
  return unpainted;
}

// A stroke as wide as the bound lets it, far wider than the canvas, paints all of it; wider, the
// triangles of its round ends and joins leave holes in it, at 100 million wedges over the wall
// around the canvas. Below 0 they are drawn inside out, and paint less than their size.
TEST_F(RedTreeTest, TheWidestStrokePaintsTheWholeCanvasWithoutAHole) {
  using Multiplier = decltype(RedTreeSettings::DrawingLineWidthMultiplier);
  const std::vector<Vec2> strokes[] = {{{0, -5}, {1, -2}, {-1, 1}},
                                       {{-8, 6}, {8, -6}},
                                       {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}, {-6, -5}}};
  for (const auto& stroke : strokes) {
    EXPECT_EQ(UnpaintedWhileDrawing(game, stroke, Multiplier::kMost), 0) << stroke.size();
  }
  EXPECT_GT(UnpaintedWhileDrawing(game, strokes[0], 230), 0);
  EXPECT_LT(UnpaintedWhileDrawing(game, strokes[0], 30),
            UnpaintedWhileDrawing(game, strokes[0], -30));
}

TEST_F(RedTreeTest, AScoreBarLightsTheMarksThatItPasses) {
  for (const auto& [score, marks] : {std::pair(6, 0), {7, 1}, {8, 1}, {9, 2}, {10, 3}}) {
    JudgingElement& bar = AddJudgingElement(game.Object("Hud"), JudgingCriteria::Flow);
    bar.SetScore(score);
    bar.AnimateScoreBar(1);
    game.RunFor(1.2);
    EXPECT_EQ(bar.bar70->IsActiveSelf() + bar.bar90->IsActiveSelf() + bar.bar100->IsActiveSelf(),
              marks);
  }
  EXPECT_EQ(TimesPlayed(RedTreeSettings::Instance().Judging.bar100SFX), 1);
}

TEST_F(RedTreeTest, ATrunkIsRevealedInStepsAndCanBeOutlined) {
  const TreeSettings settings;
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) points.emplace_back(0, i);
  const Skeleton trunk = BuildTrunk(points, settings);
  auto& painter = CreateObject("Painter").Add<TreePainter>(settings, Material::Create());
  painter.DrawTrunkGroundAndLine(trunk);
  game.RunFor(0.5);
  for (const int segments : {2, 5, 8, 9}) {
    EXPECT_TRUE(painter.IsDrawing());
    EXPECT_EQ(Branches().at(0)->Segments(), segments);
    game.RunFor(1);
  }
  EXPECT_FALSE(painter.IsDrawing());

  Branches()[0]->GeneratePhysics();
  const auto& collider = *Branches()[0]->Object().Get<PolygonCollider2D>();
  EXPECT_TRUE(collider.Contains({0.3f, 1.5f}));
  EXPECT_FALSE(collider.Contains({0.3f, 8.5f}));
  Branches()[0]->GenerateLines({1, 3}, SharedRandom());
  EXPECT_EQ(Branches()[0]->Object().ChildCount(), 18);
}

TEST_F(RedTreeTest, PickingTheLastFlowerEndsTheStrokeAndTheSlideBringsAFreshCanvas) {
  Easel& easel = *Manager().easel;
  auto& props = easel.canvas->Object().AddChild("Props").Add<PaintingProps>(easel);
  props.GrowDahlias(2);
  props.GenerateWalls(3);
  game.Press(Player::OnScreen({0, -4}));
  game.MoveTo(Player::OnScreen({0, 0}), 0.3);
  for (Dahlia* dahlia : TheWorld().FindAll<Dahlia>()) {
    EXPECT_EQ(Manager().GetState(), GameState::Drawing);
    dahlia->Pickup();
    dahlia->Pickup();
  }
  EXPECT_EQ(Manager().GetState(), GameState::TreeGrowing);
  game.Release();

  easel.Object().Add<PaintingSlide>(Manager()).TweenOutPainting();
  game.RunFor(2);
  EXPECT_EQ(props.Object().ChildCount(), 0);
  EXPECT_EQ(easel.Object().Position(), Vec3());
  player.Draw();
  game.RunUntil(IsJudging, 6);
}

class RedTreeDevelopment : public RedTreeTest {
 protected:
  RedTreeDevelopment() : RedTreeTest({.development = true, .beforeStart = SwitchAidsOn}) {}

 public:
  static void SwitchAidsOn() {
    RedTreeSettings& settings = RedTreeSettings::Instance();
    settings.DebugTreeCreation = settings.DebugDrawSpaceColonization = true;
    settings.EnableJudgingPhase = false;
  }
};

TEST_F(RedTreeDevelopment, ThePanelGrowsATreeStepByStepAndKeysStartAgain) {
  player.Draw();
  for (const char* step : {"Trunk", "Offspring Gen"}) {
    game.Tap(std::string("TreeDebugPanel/") + step);
    game.RunFor(6);
    EXPECT_EQ(Branches().size(), 1u);
  }
  game.Screenshot();
  game.Tap("TreeDebugPanel/Offspring Mesh");
  player.AwaitVerdict();
  EXPECT_FALSE(game.IsActive("Judging"));

  game.TapKey(Key::E);
  game.RunFrames(2);
  EXPECT_TRUE(Branches().empty());
  EXPECT_GT(Manager().GameSeed(), 59);
}

// Nothing reads the pieces of a tree that stands but the debug aids: without them the creator lets
// go of them, and the painting is the same and is kept as with a creator that keeps them.
TEST_F(RedTreeTest, AStandingTreeLetsGoOfItsPiecesAndPaintsTheSame) {
  TreeCreator& creator = *Manager().easel->treeCreator;
  creator.keepsBones = true;
  player.Draw();
  player.AwaitVerdict();
  EXPECT_GT(PiecesOf(creator), 1000u);
  const Bitmap kept = Painting();
  const std::size_t wood = Branches().size();

  Manager().ResetLevel();
  creator.keepsBones = false;
  player.Draw();
  player.AwaitVerdict();
  EXPECT_EQ(
      creator.Trees().size(),
      static_cast<std::size_t>(Manager().levels->LoadedData().levelData[0].NrOfTrunkOffsprings));
  EXPECT_EQ(PiecesOf(creator), 0u);
  EXPECT_EQ(Branches().size(), wood);
  EXPECT_TRUE(Painting() == kept);
  player.Keep();
  EXPECT_EQ(Player::Kept(), 1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

// Each debug aid reads the pieces of a standing tree, so with either of them on the creator keeps
// them, and the panel's redraw draws the same wood from them again.
class RedTreeDevelopmentAid : public RedTreeTest, public testing::WithParamInterface<bool> {
 protected:
  RedTreeDevelopmentAid()
      : RedTreeTest({.development = true, .beforeStart = [] {
                       RedTreeSettings& settings = RedTreeSettings::Instance();
                       settings.DebugTreeCreation = GetParam();
                       settings.DebugDrawSpaceColonization = !GetParam();
                       settings.EnableJudgingPhase = false;
                     }}) {}
};

TEST_P(RedTreeDevelopmentAid, KeepsThePiecesOfAStandingTreeForARedraw) {
  TreeCreator& creator = *Manager().easel->treeCreator;
  int grown = 0;
  creator.onTreeFullyGrown.Connect(creator, [&grown] { ++grown; });
  player.Draw();
  player.AwaitVerdict();
  game.RunFor(2);
  const std::size_t pieces = PiecesOf(creator);
  EXPECT_GT(pieces, 1000u);
  const std::size_t wood = Branches().size();

  creator.RedrawOffspring();
  game.RunUntil([&] { return grown == 2; }, 20);
  game.RunFrames(2);
  EXPECT_EQ(PiecesOf(creator), pieces);
  EXPECT_EQ(Branches().size(), wood);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PanelOrLines, RedTreeDevelopmentAid, testing::Bool());

// The Trunk button at the bound of the foot's start, with its rise and its turn as large as a
// number goes: the foot has its 30,000 points, and every one of them and every mesh drawn is a
// number.
class RedTreeDevelopmentFarFoot : public RedTreeTest {
 protected:
  RedTreeDevelopmentFarFoot()
      : RedTreeTest({.development = true, .beforeStart = [] {
                       RedTreeDevelopment::SwitchAidsOn();
                       auto& growth = const_cast<TreeSettings&>(
                           ReadOnceARun<TreeSettings>(TreeSettings::kFile));
                       growth.TrunkEndpointYOffset = decltype(growth.TrunkEndpointYOffset)::kLeast;
                       growth.PaintingTreeTrunkHeight = std::numeric_limits<float>::max();
                       growth.TrunkBezierStartTangentMultiplier =
                           -std::numeric_limits<float>::max();
                     }}) {}
};

TEST_F(RedTreeDevelopmentFarFoot, TheTrunkButtonDrawsAFootOfFiniteNumbers) {
  player.Draw();
  game.Tap("TreeDebugPanel/Trunk");
  game.RunFor(3);
  const auto& pieces = Manager().easel->treeCreator->Trunk().branchPieces;
  EXPECT_GT(pieces.size(), 30000u);
  EXPECT_LT(pieces.size(), 30200u);
  for (const BranchPiece& piece : pieces) {
    ASSERT_TRUE(std::isfinite(piece.pos.x) && std::isfinite(piece.pos.y));
  }
  ASSERT_EQ(Branches().size(), 1u);
  const Bounds drawn = Branches()[0]->LocalBounds();
  for (const float corner :
       {drawn.min.x, drawn.min.y, drawn.min.z, drawn.max.x, drawn.max.y, drawn.max.z}) {
    EXPECT_TRUE(std::isfinite(corner)) << corner;
  }
}

}  // namespace
}  // namespace vlmr::RedTree
