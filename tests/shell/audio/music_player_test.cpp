/*
 * Follows the museum's music through visits to the desk, a gallery and the wall, by counting
 * playing sound instances and reading a global parameter. Further tests check where the music
 * resumes after a pause, that repeated visits leave no extra instances behind, and that an
 * ambience stops once its object is destroyed.
 */
#include "shell/audio/music_player.h"

#include <gmock/gmock.h>

#include "engine/audio/sound_probe.h"
#include "shell/audio/sound_players.h"
#include "tests/shell/fake_gallery.h"

namespace vlmr {
namespace {

using enum GalleryType;

constexpr char kMenuMusic[] = "event:/Music/Gallery";

TEST(MusicPlayer, TheMuseumsMusicPlaysAtTheDeskAndAtTheWallButNotOverAGallery) {
  FakeMuseum game;
  game.PassTitle();
  EXPECT_EQ(PlayingCount(kMenuMusic), 1);
  game.Enter(TheStyle);
  EXPECT_EQ(PlayingCount(kMenuMusic), 0);
  EXPECT_EQ(GlobalParameter("FParam_Paused"), 0);
  game.OpenWall();
  EXPECT_EQ(PlayingCount(kMenuMusic), 1);
  game.CloseWall();
  EXPECT_EQ(PlayingCount(kMenuMusic), 0);
  game.Enter(FrontDesk);
  EXPECT_EQ(PlayingCount(kMenuMusic), 1) << "also when it had been paused";
  EXPECT_EQ(GlobalParameter("FParam_Paused"), 1);
}

TEST(MusicPlayer, ResumesFurtherOnAndWrapsAtTheEnd) {
  GameDriver game;
  auto& player = CreateObject("Music").Add<MusicPlayer>();
  const SoundInstance music = MusicPlayer::GalleryMusicInst();
  EXPECT_GE(music.Length(), 60'000) << "it runs a minute before it repeats";
  player.ShowMenu();
  EXPECT_EQ(music.Position(), 0);

  // The second pause is one second before the end, so a skip of at least two seconds has to wrap
  // to the start.
  for (const int pausedAt : {1000, music.Length() - 1000}) {
    music.SetPosition(pausedAt);
    MusicPlayer::HideMenu();
    player.ShowMenu();
    // The length is added because % keeps a negative sign. With a length of 60000, a pause at
    // 59000 and a resume at 2000, the skip is 3000.
    const int skip = (music.Position() - pausedAt + music.Length()) % music.Length();
    EXPECT_THAT(skip, testing::AllOf(testing::Ge(2000), testing::Lt(20000)));
    EXPECT_FALSE(music.IsPaused());
  }
}

TEST(MusicPlayer, InstancesDoNotPileUp) {
  FakeMuseum game;
  const auto tour = [&] {
    game.Enter(TheStyle);
    MusicPlayer::DeStijlMusicInst().Start();
    game.OpenWall();
    game.CloseWall();
    game.Enter(FrontDesk);
    game.Enter(Title);
    return SoundInstanceCount();
  };
  // The first tour may create instances that stay; later ones must add none.
  const int afterOneTour = tour();
  tour();
  EXPECT_EQ(tour(), afterOneTour);
}

TEST(SoundPlayers, AnAmbienceEndsWithItsPlayer) {
  GameDriver game;
  SceneObject& object = CreateObject("Ambience");
  object.Add<AmbiencePlayer>(kMenuMusic);
  game.RunFor(1);
  EXPECT_TRUE(AudioEventExtensions::IsPlaying(AmbiencePlayer::ZeduzeDuraruAmbienceInstance()));
  object.Destroy();
  // Leaves the sound up to 4 seconds to end; then its instance must be released, not just silent.
  game.RunFor(4);
  EXPECT_EQ(SoundInstanceCount(), 0);
}

}  // namespace
}  // namespace vlmr
