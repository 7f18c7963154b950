/*
 * Checks in which frame queued commands start, update, stop and clean up. Traced commands append
 * their steps to one shared string, and Frame runs a frame and hands over what was written since
 * the last call. The tests compare these strings, so they pin the order of steps as well as their
 * spread over frames. The last test covers the slower executer, which is reached through static
 * functions.
 */
#include <gtest/gtest.h>

#include "core/commands/command_data_driven_executer.h"
#include "core/commands/command_executer.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// Writes its steps down: "a( a. a) " is a start, an update and a clean-up, "a! " a stop.
struct Traced : CommandSO {
  Traced(std::string& trace, char name, int updates) : trace(trace), name(name), left(updates) {}

  void Start() override { Note('('); }
  void Update() override {
    Note('.');
    // Counted down before the callback, so a command can already be finished while onUpdate runs.
    --left;
    if (onUpdate) onUpdate();
  }
  // With 0 updates a command is finished from its start, yet it still gets one update before the
  // clean-up.
  bool IsFinished() const override { return left <= 0; }
  void CleanUp() override { Note(')'); }
  void Stop() override { Note('!'); }
  void Note(char step) { trace += {name, step, ' '}; }

  std::string& trace;
  char name;
  int left;
  std::function<void()> onUpdate;
};

struct CommandQueue : testing::Test {
  Traced& Queue(char name, int updates = 0) {
    const auto command = std::make_shared<Traced>(trace, name, updates);
    executer.AddCommand(command);
    // The local pointer ends here, so the reference is good only while the executer keeps the
    // command.
    return *command;
  }
  std::string Frame() {
    game.RunFrames();
    return std::exchange(trace, "");
  }

  // Declared before the game and so destroyed after it, because the commands hold a reference to
  // this string.
  std::string trace;
  GameDriver game;
  CommandDataDrivenExecuter& executer = CreateObject("Executer").Add<CommandDataDrivenExecuter>();
};

TEST_F(CommandQueue, ChainsInstantCommandsAndWaitsForSlowOnes) {
  Queue('a');
  Queue('b', 2);
  Queue('c');
  executer.AddAction(executer, [&] { trace += "action"; });
  // An action tied to a default Trackable is not run, but it still counts as the fifth entry of
  // the history.
  executer.AddAction(Trackable(), [&] { trace += "orphan"; });
  EXPECT_EQ(trace, "");
  EXPECT_EQ(Frame(), "a( a. a) b( ");
  EXPECT_EQ(Frame(), "b. ");
  EXPECT_EQ(Frame(), "b. b) c( c. c) action");
  EXPECT_EQ(executer.History().size(), 5u);
}

TEST_F(CommandQueue, StopEndsTheCurrentCommandOnceAndDropsTheRest) {
  Queue('a', 5);
  Queue('b');
  Frame();
  executer.Stop();
  // The second call finds nothing to stop, so the trace shows one stop and one clean-up. The
  // history holds 1 entry because 'b' never started.
  executer.Stop();
  EXPECT_EQ(Frame(), "a! a) ");
  EXPECT_EQ(executer.History().size(), 1u);
}

TEST_F(CommandQueue, AnActionMaySwitchLevelFromInsideItsOwnStart) {
  for (const bool updatesAtOnce : {true, false}) {
    executer.AddAction(executer, [&] {
      executer.Stop();
      Queue('a');
      Queue('b', 1);
      Queue('c');
      // An update from within the action's start must give the same trace as none: 'a' is not run
      // twice, and 'x', queued before the stop, is dropped.
      if (updatesAtOnce) executer.Update();
    });
    Queue('x');
    EXPECT_EQ(Frame(), "a( a. a) b( ");
    EXPECT_EQ(Frame(), "b. b) c( c. c) ");
    EXPECT_TRUE(executer.IsIdle());
  }
}

TEST_F(CommandQueue, ACommandMayStopTheQueueFromItsUpdate) {
  Queue('a', 1).onUpdate = [&] {
    executer.Stop();
    Queue('b');
  };
  EXPECT_EQ(Frame(), "a( ");
  // The stop inside the update has cleaned up already, so no second clean-up follows, and 'b'
  // waits for the next frame.
  EXPECT_EQ(Frame(), "a. a! a) ");
  EXPECT_EQ(Frame(), "b( b. b) ");
}

TEST(CommandExecuter, SpendsAFrameBetweenTwoCommands) {
  GameDriver game;
  CreateObject("Executer").Add<CommandExecuter>();
  CommandExecuter::AddCommand(std::make_shared<Command>());
  CommandExecuter::AddCommand(std::make_shared<Command>());
  // The second frame starts nothing; the next command comes in the third.
  for (const std::size_t started : {1, 1, 2}) {
    game.RunFrames();
    EXPECT_EQ(CommandExecuter::History().size(), started);
  }
}

}  // namespace
}  // namespace vlmr
