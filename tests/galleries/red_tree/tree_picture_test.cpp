#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "galleries/red_tree/view/tree_picture.h"
#include "tests/galleries/red_tree/red_tree_fixture.h"
#include "tests/support/pixels.h"

namespace vlmr::RedTree {
namespace {

class TreePictureTest : public RedTreeTest {
 protected:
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
  void ExpectPictureOfWood(const std::string& when) {
    const Frame picture = Screen();
    const Frame wood = WoodItself();
    EXPECT_GT(wood.triangles, 5000) << when;
    EXPECT_LT(picture.triangles, 1000) << when;
    // A pixel on the very edge of a twig may fall the other way.
    EXPECT_LE(CountDifferences(picture.pixels, wood.pixels), 4) << when;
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

}  // namespace
}  // namespace vlmr::RedTree
