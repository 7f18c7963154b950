/*
 * Sends visitors along a wall of paintings and checks where they stand, how they look and that odd
 * settings leave them in order. The wall is built with a chosen number of uncovered paintings,
 * after which the spawner brings in the visitors with some delay. Their state, target and position
 * are then sampled while the game runs in coarse steps. Their colour is compared with the progress
 * of a fake gallery.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/game/game_manager.h"
#include "shell/menus/painting_local_data.h"
#include "shell/visitors/visitor_behaviour.h"
#include "shell/visitors/visitor_spawner.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

// The distance between the left edges of neighbouring paintings. They are 200 wide, which puts the
// centre of painting i at 300 * i + 100.
constexpr float kSpacing = 300;

class VisitorsTest : public testing::Test {
 protected:
  // A wall of six paintings, of which the given number are uncovered.
  UISpawnVisitors& BuildWall(int uncovered) {
    AddGameManager();
    SceneObject& canvas = AddCanvas("Wall").Object();
    SceneObject& content = AddRect(canvas, "Content").Object();
    SceneObject& paintings = AddRect(content, "Paintings").Object();
    for (int i = 0; i < 6; ++i) {
      const Placement place = Anchored(anchor::kLeft, {kSpacing * i, 0}, {200, 200});
      SceneObject& painting = AddRect(paintings, "Painting", place).Object();
      SceneObject& cover = painting.AddChild("Cover");
      // The paintings from index `uncovered` on keep their cover, so with 3 the visitors may go to
      // 0, 1 and 2.
      cover.SetActive(i >= uncovered);
      painting.Add<PaintingLocalData>().Cover = cover;
    }
    return AddVisitors(content, paintings);
  }

  // Steps of a tenth of a second keep the minutes of walking below affordable.
  GameDriver game{{.frameTime = 0.1f}};
};

TEST_F(VisitorsTest, TheyVisitEveryUncoveredPaintingAndNoOther) {
  UISpawnVisitors& spawner = BuildWall(3);
  spawner.SpawnCharacters();
  game.RunFor(1);
  // A second call must not bring in a second group: the count stays at CharacterAmount.
  spawner.SpawnCharacters();
  game.RunFor(1);
  const auto visitors = TheWorld().FindAll<VisitorBehaviour>();
  ASSERT_EQ(std::ssize(visitors), spawner.CharacterAmount);

  std::set<int> visited;
  // The targets are left to the visitors, so they are watched for long enough to reach each
  // uncovered painting.
  for (int second = 0; second < 300; ++second) {
    game.RunFor(1);
    for (const VisitorBehaviour* visitor : visitors) {
      // A walking visitor is still on the way to its target, so its place says nothing yet.
      if (visitor->State() == VisitorState::Walking) continue;
      visited.insert(visitor->TargetPaintingIndex());
      const float offset =
          visitor->Object().LocalPosition().x - (kSpacing * visitor->TargetPaintingIndex() + 100);
      // Measured from the centre, half the width is 100, and beyond the edge the permitted
      // distance is added. For painting 2 the centre is at 700 and the edges are at 600 and 800.
      ASSERT_LE(std::abs(offset), 100 + visitor->MaxPosOffsetFromPaintingEdge + 0.01f);
      // A visitor left of the centre has to look right, and one on the other side left.
      ASSERT_EQ(visitor->StandingRight, offset < 0) << "it faces its painting";
    }
  }
  EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2));
}

TEST_F(VisitorsTest, TheyComeToThePartOfTheWallThatIsInView) {
  UISpawnVisitors& spawner = BuildWall(6);
  spawner.SpawnCharacters();
  game.RunFor(0.3);
  // The wall is scrolled after the call but before the visitors appear, so they must go by what is
  // in view when they arrive. Moving it by 1200 puts painting 4 where painting 0 was.
  RectOf(game.Object("Content")).SetAnchoredPosition({-4 * kSpacing, 0});
  game.RunUntil([&] { return game.IsActive("Visitor"); }, 2);
  for (const VisitorBehaviour* visitor : TheWorld().FindAll<VisitorBehaviour>()) {
    EXPECT_GE(visitor->Object().Position().x, -10);
    EXPECT_GE(visitor->TargetPaintingIndex(), 2);
  }
}

TEST_F(VisitorsTest, TheyStayPutWithoutSpeedOrPaintingsAndAnEmptyBandIsNoTrouble) {
  // Either cause alone has to keep the visitors in place: no uncovered painting at a normal speed,
  // or three paintings at a speed of 0.
  for (const auto& [uncovered, speed] : {std::pair(0, 80.0f), std::pair(3, 0.0f)}) {
    game.Relaunch();
    UISpawnVisitors& spawner = BuildWall(uncovered);
    spawner.MinMaxMoveSpeed = Vec2(speed);
    // Both ends of the band are equal, so scaling by the place within it could divide zero by
    // zero. The expected scale is the lower bound, and a NaN would fail the comparison.
    spawner.YPosMinMax = {40, 40};
    spawner.SpawnCharacters();
    game.RunFor(1);
    const SceneObject& visitor = game.Object("Visitor");
    const Vec3 start = visitor.LocalPosition();
    game.RunFor(30);
    EXPECT_EQ(visitor.LocalPosition(), Vec3(start.x, 40, 40));
    EXPECT_EQ(visitor.LocalScale().y, spawner.ScaleMinMax.x);
  }
}

TEST_F(VisitorsTest, TheyTakeOnColourAsTheGalleryIsUncovered) {
  struct Case {
    int unlocked, levels;
    float progress;
  };
  // Progress is the unlocked level divided by the number of levels and kept between 0 and 1: 4 of
  // 8 gives 0.5, -1 of 10 gives 0, and 30 of 10 gives 1. A gallery without levels counts as 0
  // instead of dividing by zero.
  for (const auto& [unlocked, levels, progress] :
       {Case{-1, 10, 0}, {4, 8, 0.5f}, {30, 10, 1}, {3, 0, 0}}) {
    game.Relaunch();
    UISpawnVisitors& spawner = BuildWall(3);
    auto& gallery = CreateObject("Gallery").Add<FakeGallery>(GalleryType::TheStyle);
    gallery.level = unlocked;
    gallery.nrOfLevels = levels;
    spawner.SpawnCharacters();
    game.RunFor(1);
    const Vec2 range = Asset<Vector2Variable>("VisitorSaturation", Vec2()).Value();
    const Renderer& visitor = *game.Object("Visitor").Get<Renderer>();
    // The expected value is taken from the range in the asset, so the range can be tuned without
    // changing this test.
    EXPECT_FLOAT_EQ(visitor.SharedMaterial()->GetFloat("_Saturation"),
                    Lerp(range.x, range.y, progress))
        << unlocked << " of " << levels;
  }
}

}  // namespace
}  // namespace vlmr
