/*
 * Starts coroutines on a component, plays frames of 0.125 s and checks how often a counting step
 * has run and whether the routine is still going. The step runs after a nested wait, so the tests
 * also pass through one task awaiting the result of another. Time moves only when a test runs
 * frames.
 */
#include "engine/scene/task.h"

#include <gmock/gmock.h>

#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using Step = std::function<void()>;

Task<int> AnswerAfter(float seconds) {
  co_await WaitSeconds(seconds);
  co_return 42;
}

// Runs the step after each of a number of nested waits, and holds a token while it lives.
Task<> Every(float seconds, int times, Step step,
             [[maybe_unused]] std::shared_ptr<int> token = {}) {
  // The step and the token were taken by value, so they live in the coroutine's frame, and the
  // token's count falls when that frame is destroyed.
  for (int i = 0; i < times; ++i) {
    if (co_await AnswerAfter(seconds) == 42) step();
  }
}

class TaskTest : public testing::Test {
 protected:
  GameDriver game{{.scenes = {{"Only", [] {}}}, .frameTime = 0.125f}};
  Handle<Component> host = CreateObject("host").Add<Component>();
  int calls = 0;
  Step count = [this] { ++calls; };
};

TEST_F(TaskTest, WaitsFollowTheScaledClockAndZeroStillTakesAFrame) {
  host->StartRoutine(Every(0, 1, count));
  EXPECT_EQ(calls, 0);
  game.RunFrames();
  EXPECT_EQ(calls, 1);

  Time().SetScale(0.5f);
  const Routine routine = host->StartRoutine(Every(0.25f, 1, count));
  // At half speed a frame adds 0.0625 s, so the wait of 0.25 s takes four frames and is still on
  // after three.
  game.RunFrames(3);
  EXPECT_TRUE(routine.IsRunning());
  game.RunFrames();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, ARoutineMayEndItselfInEveryWay) {
  Routine routine;
  const Step endings[] = {[&] { routine.Stop(); },
                          [&] { host->StopAllRoutines(); },
                          [&] { host->Object().SetActive(false); },
                          [&] { host->Object().Destroy(); },
                          [&] { host->DestroyComponent(); },
                          [&] { TheWorld().LoadScene("Only"); }};
  for (const Step& end : endings) {
    calls = 0;
    host = CreateObject("host").Add<Component>();
    const auto token = std::make_shared<int>();
    routine = host->StartRoutine(Every(
        0, 5, [&] { count(), end(); }, token));
    // Left running, the routine would call once a frame and bring the count to 4.
    game.RunFrames(4);
    EXPECT_EQ(calls, 1) << &end - endings;
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(token.use_count(), 1) << "its locals must be gone";
  }
}

TEST_F(TaskTest, DisablingKeepsARoutineAndAFailureEndsOnlyItsOwn) {
  host->StartRoutine(Every(0, 3, [] { throw std::runtime_error("broken"); }));
  host->StartRoutine(Every(0, 3, count));
  // Disabling the component leaves its routines running, whereas deactivating its object ended one
  // in the test above.
  host->SetEnabled(false);
  game.RunFrames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestAndTakesItsTasksAlongWhenStopped) {
  const auto both = [&] {
    std::vector<Task<>> tasks;
    tasks.push_back(Every(0.125f, 1, count));
    tasks.push_back(Every(0.5f, 1, count));
    return host->StartRoutine(WhenAll(std::move(tasks)));
  };
  const Routine finished = both();
  game.RunUntil([&] { return !finished.IsRunning(); }, 1);
  EXPECT_EQ(calls, 2);

  Routine stopped = both();
  // After 0.25 s the short task has counted and the one of 0.5 s has not; if it outlived the stop,
  // the count would reach 4.
  game.RunFrames(2);
  stopped.Stop();
  game.RunFor(1);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace vlmr
