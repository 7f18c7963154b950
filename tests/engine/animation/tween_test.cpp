/*
 * Runs tweens on a headless engine with frames of 1/16 second and checks the value they write and
 * the order of their callbacks. Most tests go through To, which moves the fixture's value, and
 * Note, which adds to its text. They cover timing, loops, clocks, ownership, pausing and awaiting,
 * and then sequences, which run other tweens as members. Several tests change tweens from inside
 * callbacks, while the frame that runs them is still under way.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/curve.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

class TweenTest : public AnimationFixture {
 protected:
  // The ease is linear so that the expected values are plain fractions of the way; a test can
  // still replace it.
  Tween To(float end, float seconds) {
    return TweenProperty(
               object, [this] { return value; }, [this](float v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  Tween::Callback Note(std::string text) {
    return [this, text] { notes += text; };
  }

  float value = 0;
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = To(0.7f, 1).SetDelay(0.5f).OnStart(Note("start ")).OnComplete(Note("end"));
  RunFor(0.25f);
  // Changed during the delay on purpose. The tween must start from 0.1, so halfway it is at 0.1 +
  // 0.5 * 0.6 = 0.4.
  value = 0.1f;
  EXPECT_EQ(notes, "");
  RunFor(0.75f);
  EXPECT_FLOAT_EQ(value, 0.4f);
  RunFor(0.5f);
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(notes, "start end");
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_EQ(Service<AnimationSystem>().TweenCount(), 0u);
}

TEST_F(TweenTest, FromShowsAtOnceAndACurveIsStretchedOverTheCycle) {
  // The curve's four units are squeezed into one second. Half a second after the delay it is read
  // at 2 and gives 2, which overshoots to 10 + 2 * 10 = 30.
  To(20, 1).From(10).SetDelay(1).SetEase(Curve::Linear({{0, 0}, {2, 2}, {4, 1}}));
  EXPECT_EQ(value, 10);
  RunFor(1.5f);
  EXPECT_EQ(value, 30);
}

TEST_F(TweenTest, EachLoopTypeCarriesOnInItsOwnWay) {
  // A quarter into the second cycle, Restart is at 1 again, Yoyo has come back from 4 to 3 and
  // Incremental has gone on to 4 + 1.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& [type, inSecondCycle, atEnd] : cases) {
    notes.clear();
    To(4, 1).From(0).SetLoops(2, type).OnLoop(Note("loop ")).OnComplete(Note("end"));
    RunFor(1.25f);
    EXPECT_EQ(value, inSecondCycle);
    RunFor(1);
    EXPECT_EQ(value, atEnd);
    EXPECT_EQ(notes, "loop loop end");
  }
}

TEST_F(TweenTest, EndlessTweensNeverCompleteNorStallAFrame) {
  // With a length of zero or next to it, a frame holds a boundless number of cycles, yet it must
  // return. Complete ends an endless tween without calling OnComplete.
  for (const float seconds : {0.0f, 1e-12f, 0.5f}) {
    const Tween tween = To(1, seconds).SetLoops(kEndless).OnComplete(Note("end"));
    RunFor(2);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Complete();
    EXPECT_FALSE(tween.IsAlive());
  }
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, FollowsItsOwnClockOnly) {
  Time().SetScale(0.5f);
  const std::pair<TweenClock, float> cases[] = {
      {TweenClock::Scaled, 0.25f}, {TweenClock::Unscaled, 0.5f}, {TweenClock::Manual, 0.125f}};
  for (const auto& [clock, expected] : cases) {
    To(1, 1).From(0).SetClock(clock);
    RunFor(0.5f);
    AdvanceManualTweens(0.125f);
    EXPECT_EQ(value, expected);
    // Without this, the tween would run on and write the same value as the next case's.
    KillTweens(object);
  }
}

TEST_F(TweenTest, OverlappingRelativeTweensAddUp) {
  // Each relative tween adds its own change and doesn't write a fixed target: 45 from the first
  // alone, then 45 + 90 with the second.
  To(90, 1).Relative();
  RunFor(0.5f);
  To(90, 1).Relative();
  RunFor(1);
  EXPECT_FLOAT_EQ(value, 180);
}

TEST_F(TweenTest, EndsWithEitherOwner) {
  std::optional<Trackable> second(std::in_place);
  const Tween byObject = To(1, 1).OnComplete(Note("end"));
  const Tween bySecond = To(1, 1).OwnedBy(*second).OnComplete(Note("end"));
  second.reset();
  EXPECT_FALSE(bySecond.IsAlive());
  object.Destroy();
  RunFor(2);
  EXPECT_FALSE(byObject.IsAlive());
  // Destroying the object lets one more frame of its tween through, so value stands at 1/16.
  EXPECT_EQ(value, kFrame);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
  Tween killed = To(1, kFrame).OnComplete(Note("killed "));
  // The tween is one frame long, so this kills it in the very update that would complete it, and
  // "killed " must not be noted.
  killed.OnUpdate([&] { killed.Kill(); });
  Tween hurried = To(2, 9).OnComplete(Note("hurried "));
  // Completing from within the tween's own callbacks must neither recurse nor note the end twice.
  const auto hurry = [&] { hurried.Complete(); };
  hurried.OnStart(hurry).OnUpdate(hurry).OnLoop(hurry);
  // Adds to the OnComplete given above and doesn't replace it. The hundred tweens started here,
  // during an update, first write in the next frame, so value is 2 and then 3.
  hurried.OnComplete([&] {
    for (int i = 0; i < 100; ++i) To(3, 0);
  });
  Step();
  EXPECT_EQ(notes, "hurried ");
  EXPECT_EQ(value, 2);
  Step();
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, AFailingTweenIsLoggedOnceAndSparesTheOthers) {
  TweenValue(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  To(1, 1);
  RunFor(1);
  // Taking the errors also clears them for TearDown, which fails on errors left in the log. The
  // setter throws in its first frame and isn't called again.
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, AReusableTweenWaitsTurnsRoundAndPlaysAgain) {
  // A reusable tween shows its From value but waits for a call to play. Running back to the start
  // doesn't count as completing, so only the two full forward runs are noted.
  const Tween tween = To(8, 1).From(4).Reusable().OnComplete(Note("end "));
  RunFor(1);
  EXPECT_EQ(value, 4);
  tween.PlayForward();
  RunFor(2);
  tween.PlayBackwards();
  RunFor(0.25f);
  EXPECT_EQ(value, 7);
  RunFor(2);
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(tween.IsPlaying());
  tween.PlayForward();
  RunFor(0.5f);
  tween.Restart();
  EXPECT_EQ(value, 4);
  RunFor(1);
  EXPECT_EQ(notes, "end end ");
}

// Both parameters are taken by value because the coroutine still uses them after the call that
// made it has returned.
Task<> AwaitThenNote(Tween tween, Tween::Callback note) {
  co_await tween;
  note();
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOrKillButNotOnAPause) {
  const Tween paused = To(1, 0.25f);
  StartRoutine(object, AwaitThenNote(To(1, 0.5f), Note("done ")));
  StartRoutine(object, AwaitThenNote(paused, Note("killed")));
  paused.Pause();
  RunFor(0.5f);
  EXPECT_EQ(notes, "");
  // The awaiting routine goes on one frame after the tween has ended.
  Step();
  EXPECT_EQ(notes, "done ");
  paused.Kill();
  Step();
  EXPECT_EQ(notes, "done killed");
}

TEST_F(TweenTest, ASequencePlaysItsMembersInOrderEvenWithinOneFrame) {
  const auto build = [&] {
    value = 0;
    notes.clear();
    return TweenSequence(object)
        .AppendCallback(Note("a"))
        .Append(To(4, 1).OnComplete(Note("c")))
        .Join(CallAfter(object, 0.5f, Note("j")))
        .AppendInterval(1)
        .Append(To(8, 1).SetDelay(1))
        .AppendCallback(Note("d"))
        .OnComplete(Note("!"));
  };
  // One second of movement, one of interval, one of delay and one more of movement. At 3.5 the
  // last member is halfway from 4 to 8.
  EXPECT_EQ(build().TotalSeconds(), 4);
  RunFor(3.5f);
  EXPECT_EQ(value, 6);
  RunFor(0.5f);
  EXPECT_EQ(notes, "ajcd!");

  // Complete goes through the members as they were added, so c comes before the joined j, which in
  // normal play is heard at half a second.
  build().Complete();
  EXPECT_EQ(value, 8);
  EXPECT_EQ(notes, "acjd!");
}

TEST_F(TweenTest, ALoopingSequenceUnwindsItsMembersBeforeEachCycle) {
  TweenSequence sequence(object);
  sequence.AppendInterval(1).Append(To(4, 1).Relative()).Append(To(4, 1).Relative());
  sequence.AppendCallback(Note("x")).SetLoops(kEndless);
  // A cycle takes three seconds. Here the second has begun and the 8 gained in the first is
  // undone; two seconds later value is 4 + 2.
  RunFor(3.5f);
  EXPECT_EQ(value, 0);
  RunFor(2);
  EXPECT_EQ(value, 6);
  RunFor(1);
  EXPECT_EQ(notes, "xx");
}

TEST_F(TweenTest, ASequenceKilledFromInsideGoesNoFurtherAndOutlivesALostMember) {
  std::optional<Trackable> lost(std::in_place);
  const TweenSequence sequence(object);
  const Tween late = To(5, 1);
  sequence.Append(CallAfter(*lost, 1, Note("lost")))
      .Append(To(1, 1))
      .AppendCallback([&] { sequence.Kill(); })
      .Append(late)
      .OnComplete(Note("end"));
  // The member whose owner is gone is left out without stopping the sequence. The callback then
  // kills the sequence, and late with it, before late can play.
  lost.reset();
  RunFor(4);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(notes, "");
  EXPECT_FALSE(late.IsAlive());
}

}  // namespace
}  // namespace vlmr
