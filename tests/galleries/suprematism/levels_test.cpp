/*
 * Checks what each level paints, where it lies and whether it can be reached in windows of many
 * shapes. The tests set a seed, then go to a level, wait for the painting and read the result back
 * from the live scene: colours from the back materials, positions from the transforms, reach from
 * the screen projection. The placement test compares the scene with a layout that it computes
 * itself from the same settings and seed. The manager is reached through static calls, so each
 * test needs its own running driver first.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/data_file.h"
#include "tests/galleries/suprematism/suprematism_player.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ORMSK {
namespace {

using Player = SuprematismPlayer;

// For each level a word for each group, and for each of its shapes a letter that stands for a
// colour.
constexpr std::string_view kTable[] = {"a",           "aa",          "aa bb",       "aa bc",
                                       "aaa",         "aaa bb",      "ab cd",       "abc de",
                                       "abc def",     "abc def",     "aaaa",        "aaa bb cc",
                                       "aa bb cc dd", "aa bb cc dd", "aa bb cc dd", "aaa bbb ccc"};

// The same, as read from the backs of the shapes.
std::string PaintedGroups() {
  const SuprDetails& details = Player::Manager().Details();
  std::vector<Color> seen;
  std::string words;
  for (int group = 0; group < std::ssize(details.MemoryGroups); ++group) {
    if (group > 0) words += ' ';
    for (int tile = 0; tile < details.MemoryGroups[group]; ++tile) {
      const SceneObject& shape = Player::ShapeOf(group, tile).Object();
      const Color back = shape.Get<MeshRenderer>()->SharedMaterial(kBackFace)->GetColor();
      // A colour not seen before is found at the end, so its letter is already the index that
      // push_back is about to give it. Letters thus follow first appearance: red red, blue, green
      // in groups of two reads "aa bc", whatever the real colours are.
      const auto letter = std::ranges::find(seen, back) - seen.begin();
      if (letter == std::ssize(seen)) seen.push_back(back);
      words += static_cast<char>('a' + letter);
    }
  }
  return words;
}

void ExpectEveryShapeWithinReach(const GameDriver& game) {
  const Rect canvas = game.ScreenRect("Easel");
  const Rect screen = Rect::FromMinMax({}, Service<Display>().Size());
  EXPECT_TRUE(screen.Contains(canvas.Min()) && screen.Contains(canvas.Max()));
  for (const auto& shape : Player::Shapes()) {
    const SceneObject& object = shape->Object();
    // The object hit at a shape's centre must be that very shape, so this also fails when a
    // neighbour or a part of the interface covers it.
    EXPECT_EQ(game.ObjectAt(Camera::Main()->WorldToScreen(object.Position())), &object);
    for (const Vec3& corner : object.Get<MeshRenderer>()->GetMesh()->Vertices()) {
      EXPECT_TRUE(canvas.Contains(Camera::Main()->WorldToScreen(object.ToWorld(corner))));
    }
  }
}

class SuprematismSeeds : public testing::TestWithParam<int> {};
// The range stops short of 60 and gives 0, 10 and so on to 50. Divided by ten, these index the six
// windows, so a longer range needs another window: seed block 30 plays in 720 by 1280.
INSTANTIATE_TEST_SUITE_P(Tens, SuprematismSeeds, testing::Range(0, 60, 10));

// Each ten seeds in a window of another shape, from 21:9 to upright.
constexpr Vec2i kWindows[] = {{1280, 720}, {1024, 768},  {2560, 1080},
                              {720, 1280}, {1920, 1080}, {900, 900}};

TEST_P(SuprematismSeeds, EveryLevelMatchesTheTableAndCanBeTapped) {
  MuseumDriver game({.size = kWindows[GetParam() / 10], .frameTime = 0.3f});
  game.Enter(GalleryType::Suprematism);
  for (int seed = GetParam(); seed < GetParam() + 10; ++seed) {
    for (int level = 0; level < std::ssize(kTable); ++level) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << level);
      // The seed has to be set before the level is entered, because the painting is built from
      // both.
      Player::Manager().SetGameSeed(seed);
      Player::Manager().GoToLevel(level);
      Player(game).WaitForPainting();
      EXPECT_EQ(PaintedGroups(), kTable[level]);
      EXPECT_EQ(Player::Shapes().size(), Player::Manager().Details().NrOfShapes);
      ExpectEveryShapeWithinReach(game);
    }
  }
}

// The painting's one group, as its generator lays it out from the level's seed.
Suprematism::GroupLayout LayOut(int gameSeed, int level, int nrOfShapes) {
  const auto settings = TryLoadData<SuprematismSettings>(SuprematismSettings::kFile).value();
  // The level and the game seed are added, so seed 43 at level 14 starts the generator at 57. The
  // gallery must start from the same sum, or none of the placements agree.
  Random random(level + gameSeed);
  return LayOutTrapezoids(random, settings.Generators.at(0), {.NrOfShapesToGenerate = nrOfShapes});
}

// From either half of the painting, flat, steep and near the diagonal, lone and full.
constexpr struct {
  int gameSeed, level;
} kPlacements[] = {{43, 14}, {59, 6}, {25, 4}, {7, 3}, {13, 12}, {40, 15}, {54, 0}, {37, 11}};

TEST(SuprematismLevels, AGroupLiesOnItsRectangleInAFrameThatOnlyScalesAndMoves) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  for (const auto& [gameSeed, level] : kPlacements) {
    SCOPED_TRACE(testing::Message() << "seed " << gameSeed << ", level " << level);
    Player::Manager().SetGameSeed(gameSeed);
    Player::Manager().GoToLevel(level);
    Player(game).WaitForPainting();
    const Suprematism::GroupLayout layout =
        LayOut(gameSeed, level, Player::Manager().Details().NrOfShapes);
    // Only a first attempt is computed here, so the placements have to be ones whose first
    // rectangle held enough shapes. The assertion must stop the test, as the loop below indexes
    // the painted shapes by the layout's count.
    ASSERT_EQ(layout.shapes.size(), Player::Shapes().size()) << "the first rectangle held too few";

    const SceneObject& painting = Player::Manager().Painting().Object();
    const Vec3 scale = painting.WorldScale();
    EXPECT_NEAR(scale.x, scale.y, 1e-4f);
    // A quaternion with w of 1 or -1 is no rotation at all; both signs mean the same, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(painting.Rotation().w), 1, 1e-5f);

    const auto& roots = Player::Manager().Painting().GroupRoots();
    ASSERT_EQ(roots.size(), 1u);
    const Vec2 corner = layout.frame.P1;
    const float angle = layout.frame.Angle();
    EXPECT_NEAR(Distance(roots[0]->LocalPosition(), Vec3(corner, 0)), 0, 1e-4f);
    EXPECT_NEAR(roots[0]->LocalEuler().z, angle * kRadToDeg, 1e-2f);
    EXPECT_EQ(roots[0]->LocalScale(), Vec3(1));

    // Each shape at its part of the rectangle, turned by the rectangle and by its own turn.
    for (int index = 0; index < std::ssize(layout.shapes); ++index) {
      const Suprematism::ShapeLayout& wanted = layout.shapes[index];
      const SceneObject& shape = Player::Shapes()[index]->Object();
      const Vec3 at = painting.ToLocal(shape.Position());
      // Carrying the shape's local x axis into the painting's space and subtracting its position
      // cancels the painting's scale, and leaves a unit vector that shows the shape's turn.
      const Vec3 side = painting.ToLocal(shape.ToWorld({1, 0, 0})) - at;
      // The frame's angle is in radians and the shape's own turn in degrees, so only the latter is
      // converted.
      const float turn = angle + wanted.zAngle / kRadToDeg;
      const Vec2 along(std::cos(angle), std::sin(angle));
      const Vec2 across(-along.y, along.x);
      // The position is read along the rectangle's own axes. With an angle of 90 degrees, along is
      // (0, 1) and across is (-1, 0), so a position of (2, 1) lands at the corner plus (-1, 2).
      EXPECT_NEAR(
          Distance(Vec2(at), corner + wanted.position.x * along + wanted.position.y * across), 0,
          1e-3f)
          << index;
      EXPECT_NEAR(Distance(Vec2(side), Vec2(std::cos(turn), std::sin(turn))), 0, 1e-3f) << index;
    }
  }
}

TEST(SuprematismLevels, BeyondTheTableEvenUnclippedRectanglesHoldThreeGroupsOfThree) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  Player::Manager().Painting().maxClippedTries = 0;
  // The step of 17 at -1 jumps to 16 and leaves out levels 0 to 15, which the table covers. Levels
  // below zero must paint the same pattern as those past its end.
  for (int level = -100; level < 116; level += level == -1 ? 17 : 1) {
    Player::Manager().GoToLevel(level);
    EXPECT_EQ(PaintedGroups(), "aaa bbb ccc") << level;
  }
}

TEST(SuprematismLevels, TheRoomFitsEveryWindow) {
  MuseumDriver game;
  game.Enter(GalleryType::Suprematism);
  Player::Manager().GoToLevel(12);
  Player(game).WaitForPainting();
  // The last two sizes differ by one pixel, which puts them on either side of the border between
  // square and upright.
  for (const Vec2i& size : {Vec2i(1024, 768), {720, 1280}, {2560, 1080}, {900, 900}, {899, 900}}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    game.Resize(size);
    game.RunFrames(2);
    ExpectEveryShapeWithinReach(game);
    std::vector<Rect> taken;
    for (const char* name :
         {"Easel", "Hud/Label", "Hud/MemoryGroupUI", "ShowMenuButton", "OptionsButton"}) {
      const Rect rect = game.ScreenRect(name);
      const Rect screen = Rect::FromMinMax({}, size);
      EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << name;
      // Each rectangle is compared with those taken before it, which covers every pair once.
      for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other)) << name;
      taken.push_back(rect);
    }
    game.OpenWall();
    EXPECT_NEAR(game.ScreenRect("AboutOstrelin").Center().x, size.x / 2.0, 1);
    game.CloseWall();
  }
}

}  // namespace
}  // namespace vlmr::ORMSK
