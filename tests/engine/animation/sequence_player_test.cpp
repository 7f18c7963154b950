/*
 * Plays timelines on a clock stepped by hand and checks where the player stands, what its tracks
 * did and which markers were heard. Small tracks and a receiver defined here record what the
 * player hands them or act back on it by pausing or stopping it during playback. The times are
 * chosen to be exact in binary, so many results are compared without a tolerance.
 */
#include "engine/animation/sequence_player.h"

#include "engine/animation/timeline_tracks.h"
#include "tests/engine/animation/animation_fixture.h"

namespace vlmr {
namespace {

struct BlendTrack : ClipTrack<float> {
  void Mix() override {
    sum = 0;
    for (std::size_t i = 0; i < ClipCount(); ++i) sum += FrameOf(i).weight * ClipAt(i);
  }
  // No mix in these tests gives -1, so a track that was never mixed can't pass for one whose sum
  // is 0.
  float sum = -1;
};

// Pauses its player on entering a clip, from either side.
struct GateTrack : ClipTrack<int> {
  explicit GateTrack(SequencePlayer& bound) : player(bound) {}
  void ProcessFrame(int& /*clip*/, const ClipFrame& frame) override {
    // While the clip simply plays on, previousTime lies between 0 and time and neither test holds,
    // so a resumed player isn't paused again.
    if (frame.time > 0 && (frame.previousTime <= 0 || frame.previousTime > frame.time)) {
      player.Pause();
    }
  }
  SequencePlayer& player;
};

struct Receiver : Component, INotificationReceiver {
  void OnNotify(SequencePlayer& origin, const TimelineMarker& marker) override {
    heard.push_back(marker.time);
    if (stopsPlayer) origin.Stop();
  }
  std::vector<double> heard;
  bool stopsPlayer = false;
};

class SequencePlayerTest : public AnimationFixture {
 protected:
  SequencePlayer& player = object.Add<SequencePlayer>();
  SceneObject& hand = object.AddChild("Hand");
};

TEST_F(SequencePlayerTest, StopsHoldsOrLoopsAtTheEnd) {
  player.timeline.AddTrack<AnimationTrack>(hand).AddAt(
      0, AnimationClip().Animate("", animated::X, Curve::Linear({{0, 0}, {1, 8}})));
  player.timeline.AddTrack<ActivationTrack>(hand).Add({.start = 0, .duration = 1});
  const std::tuple<WrapMode, double, float, bool> cases[] = {{WrapMode::None, 0, 8, false},
                                                             {WrapMode::Hold, 1, 8, true},
                                                             {WrapMode::Loop, 0.125, 1, true}};
  // Each run goes 0.125 past the end of a one-second timeline. None goes back to time 0 but leaves
  // X at 8, Hold stays at 1 and counts as playing, and Loop carries the 0.125 over, where X is 1.
  for (const auto& [mode, time, x, playing] : cases) {
    player.Stop();
    player.wrapMode = mode;
    player.Play();
    EXPECT_EQ(hand.LocalPosition().x, 0);
    RunFor(0.875f);
    Step(0.25f);
    EXPECT_EQ(player.CurrentTime(), time);
    EXPECT_EQ(hand.LocalPosition().x, x);
    EXPECT_EQ(player.IsPlaying(), playing);
    EXPECT_EQ(hand.IsActiveSelf(), playing);
  }
}

TEST_F(SequencePlayerTest, ClipsEaseInAndOutAndFadeIntoEachOther) {
  auto& track = player.timeline.AddTrack<BlendTrack>();
  track.Add({.start = 1, .duration = 3, .easeIn = 1}, 1)
      .Add({.start = 3, .duration = 3, .easeOut = 2}, 10);
  // At 3.75 the clips overlap and the second is three quarters in: 0.25 * 1 + 0.75 * 10 = 7.75. At
  // 5 it is halfway through easing out, which leaves 5.
  const std::pair<double, float> cases[] = {{0.5, 0}, {1.5, 0.5f}, {2.5, 1}, {3.75, 7.75f}, {5, 5}};
  for (const auto& [time, sum] : cases) {
    player.Seek(time);
    EXPECT_FLOAT_EQ(track.sum, sum) << "at " << time;
  }
}

TEST_F(SequencePlayerTest, AClipShorterThanAFrameStillGetsItsTurnAndMayPause) {
  // The clip lies wholly between the frames at 0.5 and 0.5625. The minimum duration keeps the
  // timeline going after the pause.
  player.timeline.AddTrack<GateTrack>(player).Add({.start = 0.51f, .duration = 0.01f});
  player.timeline.SetMinimumDuration(1);
  player.Play();
  RunFor(2);
  EXPECT_TRUE(player.IsPaused());
  EXPECT_EQ(player.CurrentTime(), 0.5 + kFrame);
  player.Resume();
  RunFor(0.5f);
  EXPECT_FALSE(player.IsPlaying() || player.IsPaused());
}

TEST_F(SequencePlayerTest, MarkersSoundOnceEachRoundAndNotAfterAStopOrForASeek) {
  auto& receiver = object.Add<Receiver>();
  for (const double time : {1.0, 0.0, 0.5}) player.timeline.AddMarker<TimelineMarker>(time);
  player.wrapMode = WrapMode::Loop;
  player.Play();
  RunFor(1.25f);
  // Markers are heard by time, not in the order added, and the one at the very end sounds before
  // the loop returns to 0.
  EXPECT_EQ(receiver.heard, (std::vector<double>{0, 0.5, 1, 0}));

  receiver.heard.clear();
  receiver.stopsPlayer = true;
  // Seeking passes 0.5 in silence. The stop made at marker 1 also keeps the 0 of the next round
  // from being heard.
  player.Seek(0.75);
  RunFor(1);
  EXPECT_EQ(receiver.heard, std::vector<double>{1});
  EXPECT_EQ(player.CurrentTime(), 0);
}

}  // namespace
}  // namespace vlmr
