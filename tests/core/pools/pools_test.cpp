/*
 * Checks two kinds of pool: one that builds scene objects from a template and one that copies a
 * plain prototype. Both hand objects out with Get, take them back with Release and grow before
 * they run dry. The template used here builds a wall with an active and an inactive child, and
 * their listeners write spawn and despawn notices into one shared string. The tests read that
 * string, the ready counts and the children of the store.
 */
#include <gmock/gmock.h>

#include "core/pools/object_pool.h"
#include "core/pools/template_pool.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using enum PoolInflationType;
using Notifications = TemplatePool::Notifications;

struct TemplatePools : testing::Test {
  void Listen(SceneObject& object, std::string name) {
    auto& events = object.Add<PoolListenerEvents>();
    events.onSpawn.Connect(object, [this, name] { heard += "+" + name; });
    events.onDespawn.Connect(object, [this, name] { heard += "-" + name; });
  }

  // Declared before the driver, so it is destroyed after it and outlives the scene objects whose
  // handlers append to it.
  std::string heard;
  GameDriver game;
  SceneObject& store = CreateObject("Store");
  Template<> wall{"Wall", [this](SceneObject& object) -> SceneObject& {
                    Listen(object, "wall");
                    Listen(object.AddChild("Brick"), "brick");
                    SceneObject& spare = object.AddChild("Spare");
                    Listen(spare, "spare");
                    spare.SetActive(false);
                    return object;
                  }};
};

TEST_F(TemplatePools, GrowBeforeTheLastObjectGoes) {
  TemplatePool steady("Walls", wall, 0, Increment, &store);
  EXPECT_FALSE(steady.Get(false)->IsActiveSelf());
  // One object was handed out and another stands ready, though the pool was asked to start with
  // none.
  EXPECT_EQ(store.ChildCount(), 2);

  TemplatePool doubling("Walls", wall, 4, Double, &store);
  // With one left, the fourth Get first doubles the four objects to eight; five are then ready and
  // one goes out.
  for (const int ready : {3, 2, 1, 4}) {
    doubling.Get(false);
    EXPECT_EQ(doubling.Ready(), ready);
  }
}

TEST_F(TemplatePools, AReleasedObjectComesOutNextAsItWas) {
  store.SetPosition({5, 0, 0});
  TemplatePool pool("Walls", wall, 3, Increment, &store);
  SceneObject& object = *pool.Get(false);
  object.SetParent(nullptr);
  object.SetPosition({1, 2, 0});
  object.SetActive(true);
  pool.Release(object);
  EXPECT_EQ(object.Parent(), &store);
  // Release puts the object back under the store, which stands at x = 5, yet its world position is
  // kept.
  EXPECT_EQ(object.Position(), Vec3(1, 2, 0));
  EXPECT_EQ(pool.Get(false), &object);
  // Get(false) does not touch the active flag, so the object is still active from before its
  // release.
  EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(TemplatePools, EachKindOfNotificationHasItsOwnReach) {
  const std::pair<Notifications, std::string> cases[] = {
      {Notifications::None, ""},
      {Notifications::PoolListeners, "+wall+brick-wall-brick"},
      {Notifications::SendMessage, "+wall-wall"},
      {Notifications::BroadcastMessage, ""}};
  for (const auto& [kind, expected] : cases) {
    TemplatePool pool("Walls", wall, 1, Increment, &store, kind);
    // An object handed out inactive announces nothing, so this adds nothing to the expected text.
    pool.Get(false);
    pool.Release(*pool.Get(true));
    EXPECT_EQ(std::exchange(heard, ""), expected);
  }
}

TEST_F(TemplatePools, AnswerNoneWithoutATemplateOrForADestroyedInstance) {
  EXPECT_EQ(TemplatePool("Walls", {}, 3, Increment, &store).Get(true), nullptr);
  TemplatePool pool("Walls", wall, 3, Increment, &store);
  store.Destroy();
  game.RunFrames();
  EXPECT_EQ(pool.Get(true), nullptr);
  // A Get that finds its instance destroyed must not count it as in use.
  EXPECT_EQ(pool.ObjectsInUse(), 0);
}

struct Twig : IPoolObject {
  std::unique_ptr<IPoolObject> CreateCopy() const override { return std::make_unique<Twig>(); }
  void Reset() override { ++resets; }
  int resets = 0;
};

TEST(ObjectPool, LendsCopiesAndTakesEachBackOnce) {
  const LogCapture log;
  const Twig prototype;
  ObjectPool twigs("Twigs", &prototype, 3, Double, true);
  ObjectPool leaves("Leaves", &prototype, 1, Increment, true);
  // A size of three gives four ready copies; likewise a size of one gives two below.
  EXPECT_EQ(twigs.Ready(), 4);
  auto& twig = static_cast<Twig&>(*twigs.Get(true));
  EXPECT_EQ(twig.resets, 1);

  // The copy remembers its pool, so the wrong one logs an error and does not take it in.
  leaves.Release(twig);
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("Trying to add object to incorrect pool Twigs Leaves"));
  EXPECT_EQ(leaves.Ready(), 2);
  twigs.Release(twig);
  // The second release is ignored; otherwise the same copy could be lent to two users.
  twigs.Release(twig);
  EXPECT_EQ(twigs.Ready(), 4);
  // Twenty exceed the four that are ready, so copies made by growth must carry the pool's name as
  // well.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(twigs.Get(false)->poolName, "Twigs");
  EXPECT_EQ(ObjectPool("Empty", nullptr, 3, Increment, false).Get(true), nullptr);
}

}  // namespace
}  // namespace vlmr
