/*
 * Places shapes in an engine and checks overlaps, raycasts, point queries and trigger events.
 * Place creates an object with one collider; Collector, put on the trigger's object, writes
 * meetings and partings into a string. The cup's open hollow tells its true outline from a box or
 * hull around it.
 */
#include <gmock/gmock.h>

#include "engine/input/colliders.h"
#include "engine/scene/world.h"

namespace vlmr {
namespace {

struct Collector : Component, ITriggerHandler {
  void OnTriggerEnter(Collider2D& other) override {
    story += "+" + other.Object().Name();
    // Destroyed from inside the callback, the coin must give no exit later: the story ends with
    // +Coin.
    if (other.Object().Name() == "Coin") other.Object().Destroy();
  }
  void OnTriggerExit(Collider2D& other) override { story += "-" + other.Object().Name(); }
  std::string story;
};

class ColliderTest : public testing::Test {
 protected:
  template <typename Shape, typename Size>
  static Shape& Place(std::string name, Vec2 position, Size size) {
    SceneObject& object = CreateObject(std::move(name));
    object.SetPosition({position, 0});
    return object.Add<Shape>(size);
  }

  // Declared before the engine, which is given its address, so it exists for the engine's whole
  // life.
  ManualTimeSource time;
  Engine engine{{.time = &time}};
  // A cup, 6 wide and 6 high, whose hollow runs from (-1, -1) to (1, 3).
  const std::vector<Vec2> cupOutline{{-3, -3}, {3, -3},  {3, 3},  {1, 3},
                                     {1, -1},  {-1, -1}, {-1, 3}, {-3, 3}};
};

TEST_F(ColliderTest, AConcaveOutlineKeepsItsHollow) {
  auto& cup = Place<PolygonCollider2D>("Cup", {}, cupOutline);
  const struct {
    Vec2 position, size;
    bool overlaps;
  } cases[] = {
      {{0, 1}, {1, 1}, false},     // In the hollow.
      {{0, 1}, {3, 1}, true},      // Against both walls.
      {{2, 0}, {1, 1}, true},      // Within a wall.
      {{0, 0}, {20, 20}, true},    // All around.
      {{0, 1}, {20, 0.1f}, true},  // Right through, with no corner inside.
      {{5, 0}, {1, 1}, false},
  };
  for (const auto& [position, size, overlaps] : cases) {
    auto& box = Place<BoxCollider2D>("Box", position, size);
    EXPECT_EQ(Service<Colliders>().Overlapping(cup).size(), overlaps) << size.x << " wide";
    EXPECT_EQ(box.Overlaps(cup), overlaps) << size.x << " wide";
    // Takes this box out of the next case, where the count must again be 1 or 0.
    box.SetEnabled(false);
  }
  // The ball's centre is 1 from either wall and 2 from the floor, so a radius of 0.9 fits and 1.1
  // does not.
  EXPECT_FALSE(Place<CircleCollider2D>("Ball", {0, 1}, 0.9f).Overlaps(cup));
  EXPECT_TRUE(Place<CircleCollider2D>("Ball", {0, 1}, 1.1f).Overlaps(cup));
}

TEST_F(ColliderTest, ShapesFollowTheirObject) {
  auto& cup = Place<PolygonCollider2D>("Cup", {10, 0}, cupOutline);
  cup.offset = {0, 1};
  cup.Object().SetLocalEuler({0, 0, 90});
  const auto rayAt = [](float x, float y) { return Ray{{x, y, -5}, {0, 0, 1}}; };
  for (const float depthScale : {3.0f, 0.0f}) {
    cup.Object().SetLocalScale({2, 2, depthScale});
    // World (13, 0) is (3, 0) from the object; undoing scale, turn and offset gives (0, -2.5), in
    // the cup's floor. (9, 0) gives (0, -0.5), in the hollow, and (15, 0) gives (0, -3.5), below
    // the cup. A depth scale of 0 must change nothing.
    EXPECT_NEAR(cup.Raycast(rayAt(13, 0)).value_or(0), 5, 1e-3f);
    EXPECT_FALSE(cup.Raycast(rayAt(9, 0)));
    EXPECT_FALSE(cup.Raycast(rayAt(15, 0)));
  }
  EXPECT_THAT(Service<Colliders>().At({13, 0}), testing::ElementsAre(&cup));
  EXPECT_THAT(Service<Colliders>().At({9, 0}), testing::IsEmpty());
  cup.Object().SetLocalScale({});
  EXPECT_FALSE(cup.Raycast(rayAt(10, 0)));
}

TEST_F(ColliderTest, TriggersReportEachMeetingOnceAlsoWithoutAFixedStep) {
  auto& player = Place<BoxCollider2D>("Player", {}, Vec2(1));
  player.isTrigger = true;
  const Collector& collector = player.Object().Add<Collector>();
  Place<BoxCollider2D>("Door", {2, 0}, Vec2(1));
  Place<CircleCollider2D>("Coin", {4, 0}, 0.3f);
  // The player spans x ± 0.5 and the door 1.5 to 2.5: they meet at 1.5, stay together at 2 and
  // part at 4, where the coin is met. The differing depth does not matter, and the manual time
  // stands still between frames.
  for (const float x : {0.0f, 1.5f, 2.0f, 4.0f, 4.0f, 6.0f}) {
    player.Object().SetPosition({x, 0, -3});
    engine.RunFrame();
  }
  EXPECT_EQ(collector.story, "+Door-Door+Coin");
}

}  // namespace
}  // namespace vlmr
