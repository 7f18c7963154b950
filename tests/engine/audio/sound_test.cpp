/*
 * Plays events from a small built-in bank and checks them from two sides: the state that
 * instances, buses and parameters report, and the samples that a recorder picks up. Time moves
 * only by RunFor, apart from the device test, which builds engines that aren't headless. Loudness
 * and pitch are measured after a change has settled, as gains and parameters may take time to
 * arrive.
 */
#include <cstdlib>

#include "tests/engine/audio/sound_fixture.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests count on these timings. Ping lasts half a second. Late loops every ten seconds with
// its only note at second 7. Drone holds one A4 for 20 seconds, is silent at Open 0 and sounds an
// octave higher at Height 1.
constexpr const char* kBank = R"(
global Hush 0..1 glide=2
bus bus:/SFX
bus bus:/Music
bus bus:/Music/Inner
event event:/Ping id={1-a}
  layer marimba
    play C5:0.5
event event:/Loud spacing=0 db=24
  layer marimba
    play [C4 E4 G4]@127
event event:/Late bus=bus:/Music loop
  layer marimba
    play .:7 C5 .:2
event event:/Drone bus=bus:/Music/Inner loop fadeout=1
  parameter Open 0..1 start=1 glide=0.5
  parameter Height 0..1
  layer ocarina reverb=0
    gain Open 0:0 1:1
    bend Height 0:0 1:12
    play A4:20
)";

class Sound : public SoundFixture {
 protected:
  Sound() { UseBank(kBank); }

  // The sound plays on even if the caller drops the returned handle, as some tests do.
  static SoundInstance Started(std::string_view event) {
    const SoundInstance instance = SoundInstance::Create(event);
    instance.Start();
    return instance;
  }
  // What is heard once a change has had a moment to take effect.
  Recording Settled(SoundRecorder& recorder) {
    RunFor(0.5);
    return recorder.Take().Slice(0.25, 0.5);
  }
};

// Counts upward passes through zero, one per cycle, so a quarter second of A4 at 440 Hz gives 110.
// The step of 2 keeps to one channel.
int RisingCrossings(const Recording& recording) {
  int count = 0;
  for (std::size_t i = 2; i < recording.samples.size(); i += 2) {
    count += recording.samples[i - 2] < 0 && recording.samples[i] >= 0;
  }
  return count;
}

TEST_F(Sound, OneShotsAreFoundByAnyNameAndFreeThemselves) {
  // Path and id match in either case. The empty name is ignored without an error, and only the
  // unknown path is logged.
  for (const char* name : {"EVENT:/ping", "{1-A}", "", "event:/Pong"}) PlayOneShot(name);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("event:/Pong")));
  EXPECT_THAT(RecentlyPlayed(), ElementsAre("event:/Ping", "event:/Ping"));
  EXPECT_EQ(SoundInstanceCount(), 2);
  RunFor(0.6);
  EXPECT_EQ(SoundInstanceCount(), 0);
  EXPECT_EQ(TimesPlayed("event:/Ping"), 2);
}

TEST_F(Sound, PositionFollowsRealTimeAndOutlastsAPause) {
  Time().SetScale(0);
  const SoundInstance music = Started("event:/Late");
  RunFor(12);
  EXPECT_EQ(music.Length(), 10'000);
  // Twelve seconds into a ten-second loop is 2000 ms, although the game's time scale is 0.
  EXPECT_EQ(music.Position(), 2000);

  music.SetPaused(true);
  // Neither stopping the bus nor starting again moves a paused instance: it goes on from 2000
  // later. The last Start, on a playing one, returns to 0.
  SoundBus::Find("Bus:/Music").StopAll(StopMode::Immediate);
  music.Start();
  RunFor(1);
  EXPECT_TRUE(music.IsPaused());
  EXPECT_EQ(music.Position(), 2000);

  music.SetPaused(false);
  RunFor(1);
  EXPECT_EQ(music.Position(), 3000);
  music.Start();
  EXPECT_EQ(music.Position(), 0);
}

TEST_F(Sound, ASuspendedGameIsSilentAndGoesOnWhereItWas) {
  SoundRecorder recorder;
  const SoundInstance music = Started("event:/Late");
  RunFor(2);
  Service<Audio>().SetSuspended(true);
  RunFor(4);
  EXPECT_EQ(music.Position(), 2000);
  Service<Audio>().SetSuspended(false);
  RunFor(1);
  EXPECT_EQ(music.Position(), 3000);
  // Seven seconds have passed, but the recorder got nothing during the four of suspension.
  EXPECT_NEAR(recorder.Take().Seconds(), 3, 0.05);
}

TEST_F(Sound, StoppingABusFadesWhatIsInsideIt) {
  const SoundInstance drone = Started("event:/Drone");
  const SoundInstance ping = Started("event:/Ping");
  // Once released, the drone is freed when its one-second fade ends. Ping was never released, so
  // it stays valid although its note is long over.
  drone.Release();
  SoundBus::Find("bus:/Music").StopAll(StopMode::FadeOut);
  EXPECT_EQ(ping.State(), PlaybackState::Playing);
  RunFor(0.9);
  EXPECT_EQ(drone.State(), PlaybackState::Stopping);
  RunFor(0.2);
  EXPECT_FALSE(drone.IsValid());
  EXPECT_TRUE(ping.IsValid());
}

TEST_F(Sound, ParametersGlideOrJumpWithinTheirRange) {
  // The 5 is held to the range's top, 1. With glide=2 the way from 0 takes two seconds, so it is
  // half done after one.
  SetGlobalParameter("hush", 5);
  RunFor(1);
  EXPECT_NEAR(GlobalParameter("Hush"), 0.5, 1e-3);
  RunFor(2);
  EXPECT_EQ(GlobalParameter("Hush"), 1);
  SetGlobalParameter("Hush", 0, ParameterChange::Jump);
  EXPECT_EQ(GlobalParameter("Hush"), 0);
}

TEST_F(Sound, OuterBusesScaleAndMute) {
  SoundRecorder recorder;
  Started("event:/Drone");
  const float full = RenderEvent("event:/Drone", 0.5).Slice(0.25, 0.5).RmsDecibels();
  EXPECT_GT(full, -45);

  SoundBus::Find("bus:/").SetVolume(0.1f);
  // A tenth of the amplitude is 20 dB less. Drone sits two buses further in, so the volume must
  // act through the levels between.
  EXPECT_NEAR(Settled(recorder).RmsDecibels(), full - 20, 0.1);
  SoundBus::Find("bus:/Music").SetMuted(true);
  EXPECT_EQ(Settled(recorder).Peak(), 0);
  PlayOneShot("event:/Ping");
  EXPECT_GT(Settled(recorder).Peak(), 0);
}

TEST_F(Sound, ALayerFollowsItsParametersInMidNote) {
  SoundRecorder recorder;
  const SoundInstance drone = Started("event:/Drone");
  EXPECT_NEAR(RisingCrossings(Settled(recorder)), 110, 3);
  drone.SetParameter("Open", 0, ParameterChange::Jump);
  EXPECT_LT(Settled(recorder).PeakDecibels(), -80);
  drone.SetParameter("Open", 1);
  drone.SetParameter("Height", 1);
  // Twelve semitones up doubles the frequency to 880 Hz, and so the count to 220.
  EXPECT_NEAR(RisingCrossings(Settled(recorder)), 220, 5);
  drone.SetPaused(true);
  EXPECT_LT(Settled(recorder).PeakDecibels(), -80);
}

TEST_F(Sound, ASeekLandsWhereItWasSentAndTheLoopComesRound) {
  SoundRecorder recorder;
  Started("event:/Late").SetPosition(6500);
  RunFor(11);
  const Recording heard = recorder.Take();
  // From 6500 the note at 7000 is half a second away, and it comes round again ten seconds later.
  // Near silence before and sound within 20 ms pin down each start.
  for (const double note : {0.5, 10.5}) {
    EXPECT_LT(heard.Slice(note - 0.5, note - 0.01).PeakDecibels(), -80);
    EXPECT_GT(heard.Slice(note, note + 0.02).PeakDecibels(), -40);
  }
}

TEST_F(Sound, APileOfSoundsDoesNotClip) {
  SoundRecorder recorder;
  for (int i = 0; i < 300; ++i) PlayOneShot("event:/Loud");
  RunFor(0.5);
  // However many sounds add up, the peak is held at 0.95, short of full scale.
  EXPECT_NEAR(recorder.Take().Peak(), 0.95, 0.001);
}

TEST(SoundDevice, WithoutOneTheGameWarnsOnceAndPlaysOn) {
  for (const auto& [driver, warnings] : {std::pair("missing", 1u), std::pair("dummy", 0u)}) {
    // Must be set before the engine is made. The unknown driver gives one warning over both frames
    // and the dummy none, and the sound counts as playing either way.
    setenv("SDL_AUDIODRIVER", driver, 1);
    LogCapture log;
    Engine engine({});
    engine.Provide<Audio>(ParseBank(kBank));
    PlayOneShot("event:/Drone");
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(PlayingCount("event:/Drone"), 1);
    EXPECT_EQ(log.Warnings().size(), warnings);
  }
  // Keeps the driver choice from reaching tests that run later in the same process.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace vlmr
