/*
 * Tests clips and timelines that a routine waits for. The clip tests read the object's x as a
 * clock, since each clip moves it evenly. The timeline tests collect the player's signals as words
 * in one string, so that a comparison checks both which events came and in what order.
 */
#include "core/animation/play_single_animation.h"
#include "core/animation/sequence_player_extensions.h"
#include "core/animation/sequence_player_notifications.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

AnimationClip Slide(float from, float to, float seconds) {
  return AnimationClip().Animate("", animated::X, Curve::Linear({{0, from}, {seconds, to}}));
}

using PlaySingleAnimationTest = AnimationFixture;

TEST_F(PlaySingleAnimationTest, PlaysClipsInTurnOnlyOnceTheTaskRuns) {
  auto& player = object.Add<PlaySingleAnimation>();
  Task<> task = player.PlayAnimations({Slide(1, 2, 1), Slide(10, 20, 2), Slide(30, 40, 0.5f)});
  Step();
  EXPECT_EQ(object.Position().x, 0);
  const Routine routine = StartRoutine(object, std::move(task));
  // The routine runs up to its first wait at once, so the first clip already applies its start
  // value without a step.
  EXPECT_EQ(object.Position().x, 1);
  RunFor(2);
  // After the first clip's one second, the second is halfway through its two: 15 between 10 and
  // 20.
  EXPECT_EQ(object.Position().x, 15);
  // The three clips last 3.5 seconds together. Stopping one frame short pins the end to the very
  // next step.
  RunFor(1.5f - kFrame);
  EXPECT_TRUE(routine.IsRunning());
  Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(object.Position().x, 40);
}

TEST_F(PlaySingleAnimationTest, DisablingEndsThePlaybackAndDestroyingFreesWhoeverWaits) {
  auto& player = object.Add<PlaySingleAnimation>(Slide(0, 8, 1));
  player.SetEnabled(false);
  player.PlayOnEnable = true;
  player.SetEnabled(true);
  RunFor(0.5f);
  player.SetEnabled(false);
  RunFor(1);
  // Half of the way from 0 to 8, and the second spent disabled adds nothing.
  EXPECT_EQ(object.Position().x, 4);

  // The routines belong to another owner than the player's object, so they end here because the
  // player lets them go and not because their owner is gone.
  const Trackable waiter;
  const Routine one = StartRoutine(waiter, player.PlayAnimation(Slide(0, 1, 9)));
  const Routine two = StartRoutine(waiter, player.PlayAnimations({Slide(0, 1, 1), Slide(0, 1, 9)}));
  object.Destroy();
  RunFor(1);
  EXPECT_FALSE(one.IsRunning() || two.IsRunning());
}

class SequenceNotificationsTest : public AnimationFixture {
 protected:
  SequenceNotificationsTest() {
    // Gives the otherwise empty timeline a length to play through.
    player.timeline.SetMinimumDuration(1);
    Note(SequencePlayerNotifications::Played(), "played ");
    Note(watcher.WiredPaused, "paused ");
    Note(watcher.WiredStopped, "stopped ");
    Note(watcher.WiredCompleted, "completed ");
    Note(watcher.WiredWrapped, "wrapped ");
  }
  void Note(Signal<>& signal, std::string text) {
    signal.Connect(listening, [this, text] { events += text; });
  }

  SequencePlayer& player = object.Add<SequencePlayer>();
  SequencePlayerNotifications& watcher = object.Add<SequencePlayerNotifications>(player);
  std::string events;
  Trackable listening;  // Ends with the text, before the engine stops the player.
};

TEST_F(SequenceNotificationsTest, TellsHowEachWrapModeEnds) {
  // With a length of 1 and the mark at 0.25, 2.5 seconds of looping pass marks at 0.25, 1.25 and
  // 2.25 and wraps at 1 and 2. Hold wraps once and then keeps its waiter waiting.
  const std::tuple<WrapMode, const char*, bool> cases[] = {
      {WrapMode::None, "played mark stopped completed ", false},
      {WrapMode::Loop, "played mark wrapped mark wrapped mark ", true},
      {WrapMode::Hold, "played mark wrapped ", true}};
  Note(AddWiredEventMarker(player, 0.25), "mark ");
  for (const auto& [mode, expected, stillWaiting] : cases) {
    // Stopped before the text is cleared, so that the previous case's stop is not counted in this
    // one.
    player.Stop();
    events.clear();
    player.wrapMode = mode;
    Routine routine = StartRoutine(object, SequencePlayerExtensions::PlayRoutine(player));
    RunFor(2.5f);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(routine.IsRunning(), stillWaiting);
  }
}

TEST_F(SequenceNotificationsTest, APauseIsNoWrapAndAnEarlyStopNoCompletion) {
  const Routine routine = StartRoutine(object, SequencePlayerExtensions::PlayRoutine(player));
  RunFor(0.25f);
  player.Pause();
  RunFor(1);
  EXPECT_TRUE(routine.IsRunning());
  player.Resume();
  RunFor(0.25f);
  // Only half of the timeline has played by now, as the paused second does not count.
  player.Stop();
  EXPECT_EQ(events, "played paused played stopped ");
}

TEST_F(SequenceNotificationsTest, APlayOnAwakeIsReportedOnceByTheFirstFrame) {
  object.SetActive(false);
  player.playOnAwake = true;
  object.SetActive(true);
  RunFor(0.5f);
  EXPECT_EQ(events, "played ");
}

}  // namespace
}  // namespace vlmr
