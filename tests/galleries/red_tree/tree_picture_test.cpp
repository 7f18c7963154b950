#include <fmt/core.h>

#include <functional>
#include <limits>

#include "core/singletons/singleton_asset.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_file.h"
#include "galleries/red_tree/rules/tree_game_data.h"
#include "galleries/red_tree/view/branch_renderer.h"
#include "galleries/red_tree/view/tree_picture.h"
#include "tests/galleries/red_tree/red_tree_fixture.h"
#include "tests/support/data_change.h"
#include "tests/support/pixels.h"

namespace vlmr::RedTree {
namespace {

class TreePictureTest : public RedTreeTest {
 protected:
  explicit TreePictureTest(DriverOptions options = {}) : RedTreeTest(std::move(options)) {}

  struct Frame {
    Bitmap pixels;
    int triangles;
  };

  static TreePicture& Picture() { return *TheWorld().Find<TreePicture>(); }
  static Bitmap Photograph() {
    return Manager().easel->canvas->paintingGrabCamera->Capture({400, 300});
  }
  // Until the verdict has come in and its panel stands still.
  void GrowTree(const std::vector<Vec2>& path = {{0, -5}, {1, -2}, {-1, 1}}) {
    player.Draw(path);
    player.AwaitVerdict();
    game.RunFor(3);
  }
  Frame Screen() const {
    Bitmap pixels = game.Screenshot();
    return {std::move(pixels), Service<Graphics>().Stats().triangles};
  }
  // As the screen shows the wood itself, which it does while the picture is off.
  Frame WoodItself() {
    Picture().SetEnabled(false);
    game.RunFrames();
    Frame wood = Screen();
    Picture().SetEnabled(true);
    game.RunFrames();
    return wood;
  }
  void ExpectPictureOfWood(const std::string& when, int edgePixels = 4) {
    const Frame picture = Screen();
    const Frame wood = WoodItself();
    EXPECT_GT(wood.triangles, 5000) << when;
    EXPECT_LT(picture.triangles, 1000) << when;
    // A pixel on the very edge of a twig may fall the other way.
    EXPECT_LE(CountDifferences(picture.pixels, wood.pixels), edgePixels) << when;
  }
};

TEST_F(TreePictureTest, TheStandingTreeIsOnePictureThatLooksLikeItsWood) {
  GrowTree();
  ExpectPictureOfWood("standing");
}

TEST_F(TreePictureTest, AMovedOrResizedPaintingShowsItsWoodUntilItRestsAndThenANewPicture) {
  GrowTree();
  game.Object("PaintingRoot").SetPosition({0.37f, -0.21f, 0});
  game.RunFrames(2);
  EXPECT_GT(Screen().triangles, 5000);
  game.RunFor(0.5);
  ExpectPictureOfWood("moved");
  for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(720, 1280), Vec2i(2560, 1080)}) {
    game.Resize(size);
    EXPECT_GT(Screen().triangles, 5000);
    game.RunFor(0.5);
    ExpectPictureOfWood(fmt::format("{} x {}", size.x, size.y));
  }
}

// The photographs for the wall, and the afterimage of a painting, are drawn from the wood.
TEST_F(TreePictureTest, APhotographDrawsTheWoodItselfAndANewTreeGetsANewPicture) {
  GrowTree();
  const Bitmap photograph = Photograph();
  Picture().SetEnabled(false);
  game.RunFrames();
  EXPECT_TRUE(Photograph() == photograph);
  Picture().SetEnabled(true);

  Manager().ResetLevel();
  GrowTree({{0, -5}, {3, 0}});
  ExpectPictureOfWood("new tree");
  EXPECT_FALSE(Photograph() == photograph);
}

// The widths and bends of the wood at the ends of their ranges, where the wood reaches far beyond
// the canvas: the picture still shows what the wood shows on the screen.
struct FarWood {
  std::string name;
  std::function<void(TreeSettings&)> widen;
};

// One field of the growth at that value.
template <typename Field>
FarWood At(std::string name, Field TreeSettings::*field, float value) {
  return {std::move(name), [field, value](TreeSettings& settings) { settings.*field = value; }};
}
void PrintTo(const FarWood& far, std::ostream* out) { *out << far.name; }

class FarWoodPictureTest : public TreePictureTest, public testing::WithParamInterface<FarWood> {
 protected:
  FarWoodPictureTest()
      : TreePictureTest({.beforeStart = [] {
          GetParam().widen(
              const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile)));
        }}) {}
};

// Faces that reach some 1e36 times the view across are rasterised with little precision left, so
// the picture's bands may shade a few of them a little apart from the screen; a band that lost its
// wood, as each did once, would differ across the whole canvas.
TEST_P(FarWoodPictureTest, TheStandingTreeLooksLikeItsWood) {
  GrowTree();
  EXPECT_TRUE(Picture().Shows());
  const Frame picture = Screen();
  const Frame wood = WoodItself();
  EXPECT_LT(picture.triangles, 1000);
  EXPECT_LE(CountDifferences(picture.pixels, wood.pixels),
            picture.pixels.Width() * picture.pixels.Height() / 50);
}

using Tip = decltype(TreeSettings::MinimumBranchThickness);
using Bend = decltype(TreeSettings::Gnarl);
constexpr float kWidest = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    AtTheEnds, FarWoodPictureTest,
    testing::Values(
        At("TipAtItsMost", &TreeSettings::MinimumBranchThickness, Tip::kMost),
        At("TipAtItsLeast", &TreeSettings::MinimumBranchThickness, Tip::kLeast),
        At("TipAt1e37", &TreeSettings::MinimumBranchThickness, 1e37f),
        FarWood{"AllWidthsAtTheirEnds",
                [](TreeSettings& s) {
                  s.MinimumBranchThickness = Tip::kMost;
                  s.SubTrunkAreaMultiplier = std::numeric_limits<float>::lowest();
                  s.TrunkGroundAndLineThicknessMinMax = Vec2(-1.7e38f, 1.7e38f);
                }},
        At("SideBranchesAtTheirWidest", &TreeSettings::SubTrunkAreaMultiplier2, kWidest),
        At("SideBranchesAtTheirWidestTheOtherWay", &TreeSettings::SubTrunkAreaMultiplier2,
           -kWidest),
        At("FirstBranchesAtTheirWidest", &TreeSettings::SubTrunkAreaMultiplier, kWidest),
        At("FirstBranchesAtTheirWidestTheOtherWay", &TreeSettings::SubTrunkAreaMultiplier,
           -kWidest),
        At("GnarlAtItsMost", &TreeSettings::Gnarl, Bend::kMost),
        At("GnarlAtItsLeast", &TreeSettings::Gnarl, Bend::kLeast)),
    [](const testing::TestParamInfo<FarWood>& info) { return info.param.name; });

// The first auction's crowns, with as many offspring as an auction may ask for, each with as many
// leaves as the growth's file takes: about 40,000 triangles of wood.
struct DenseCrowns {
  const DataFileStandIn levels =
      DataChange{"LevelData/treedata.json", R"("NrOfTrunkOffsprings": 3)",
                 fmt::format(R"("NrOfTrunkOffsprings": {})",
                             decltype(TreeAuctionDetails::NrOfTrunkOffsprings)::kMost)}
          .StandIn();
  static void MostLeaves() {
    auto& settings = const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile));
    settings.MinNrOfLeaves = decltype(settings.MinNrOfLeaves)::kMost;
    settings.MaxNrOfLeaves = decltype(settings.MaxNrOfLeaves)::kMost;
  }
};

class DenseTreePictureTest : private DenseCrowns, public TreePictureTest {
 protected:
  DenseTreePictureTest() : TreePictureTest({.beforeStart = &DenseCrowns::MostLeaves}) {}

  // The triangles that each capture draws, from the frame in which the tree stands until its
  // picture shows: the picture's bands are the only captures made meanwhile.
  std::vector<int> BandsOfItsPicture() {
    player.Draw();
    game.RunUntil([] { return Manager().GetState() == GameState::Judging; }, 60);
    std::vector<int> bands;
    const Trackable watch;
    double last = Service<Graphics>().Stats().cpuSeconds;
    Engine::Current().On(FramePhase::Render).Connect(watch, [&] {
      const FrameStats& stats = Service<Graphics>().Stats();
      if (stats.cpuSeconds != last) bands.push_back(stats.triangles);
      last = stats.cpuSeconds;
    });
    game.RunUntil([] { return Picture().Shows(); }, 10);
    return bands;
  }
};

// A frame that takes a band still draws the whole wood on the screen, so where the wood is dense
// a band takes fewer rows. What lies beyond a band is set aside while it is taken, and is back
// once it has been.
TEST_F(DenseTreePictureTest, IsTakenInBandsOfAFewThousandTrianglesThatLookLikeItsWood) {
  const std::vector<int> bands = BandsOfItsPicture();
  player.AwaitVerdict();
  game.RunFor(3);
  const Frame wood = WoodItself();
  EXPECT_GT(wood.triangles, 30'000);
  EXPECT_GT(bands.size(), 16u);
  EXPECT_LE(*std::ranges::max_element(bands), wood.triangles / 8);
  for (const BranchRenderer* branch : TheWorld().FindAll<BranchRenderer>()) {
    EXPECT_EQ(branch->Object().Layer(), kWoodLayer);
  }
  // Scattered single pixels, as many more as the dense wood has edges: a band that fell apart from
  // the next would differ along a whole row.
  ExpectPictureOfWood("dense", 8);
}

}  // namespace
}  // namespace vlmr::RedTree
