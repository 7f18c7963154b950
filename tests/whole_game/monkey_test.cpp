#include "tests/whole_game/monkey.h"

#include <gmock/gmock.h>

#include "engine/storage/save_library.h"
#include "galleries/shared/gallery_progress.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/save_load_keys.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

using testing::IsEmpty;

constexpr int kFramesPerBout = 2500;

// Taps alone would never get to the late levels.
void SkipAhead(SoakDriver& game, Random& random) {
  const IGame& gallery = *game.Manager().ActiveMiniGame();
  const GalleryType type = gallery.GetGalleryType();
  if (type == GalleryType::RedTree || type == GalleryType::Suprematism) return;
  const int level =
      OneIn(random, 6) ? gallery.NrOfLevels() - 1 : random.Int(0, gallery.NrOfLevels());
  SaveGalleryProgress(
      type,
      {.gameSeed = gallery.GameSeed(), .currentLevelIndex = level, .unlockedLevelIndex = level});
  if (type == GalleryType::TheStyle) {  // What its play writes beside, once a level is built.
    Service<SaveLibrary>().Save(SaveLoadKeys::TheStyle::CurrentQuoteIndex, 0);
    Service<SaveLibrary>().Save(SaveLoadKeys::TheStyle::UnlockedQuoteIndex, 0);
  }
  game.Enter(type);
}

// Right where the monkey has left off, since a relaunch would hide a gallery that is stuck.
void PlayOn(SoakDriver& game, GalleryType fallback) {
  GlobalGameSettings::Instance().EnableRYST = false;
  game.SetFrameTime(1.0f / 20);
  game.LetGo();
  game.Resize({1280, 720});
  if (!game.Manager().ActiveMiniGame()) game.GoTo(fallback);
  game.RunFor(1);
  CloseEverything(game);
  PlayLevel(game);
}

// The seed alone decides all that happens. Answers the frames that the monkey had.
std::int64_t RunBout(int seed) {
  const GalleryType gallery = kGalleries[seed % std::size(kGalleries)];
  const bool debugKeys = seed % 7 == 6;
  Random random(seed);
  SoakDriver game;
  game.Begin(seed);
  game.GoTo(gallery);
  if (!OneIn(random, 3)) SkipAhead(game, random);

  Monkey monkey(game, seed, debugKeys ? Monkey::Reach::Workshop : Monkey::Reach::Computer);
  const std::int64_t start = game.Frames();
  while (game.Frames() < start + kFramesPerBout) {
    monkey.Act();
    EXPECT_THAT(game.TakeFaults(), IsEmpty()) << monkey.Trail();
  }
  const std::int64_t frames = game.Frames() - start;

  SCOPED_TRACE("playing on in " + TheWorld().SceneName() + " after\n" + monkey.Trail());
  if (debugKeys) game.Relaunch();  // They switch on modes that no player can leave.
  EXPECT_NO_THROW(PlayOn(game, gallery));
  EXPECT_THAT(game.TakeFaults(), IsEmpty());
  return frames;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingAndTheGalleryPlaysOn) {
  std::int64_t frames = 0;
  for (int seed = SoakSeed() + GetParam(); frames < SoakAmount(kFramesPerBout); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    frames += RunBout(seed);
  }
  fmt::print("soak: {} frames\n", frames);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, 7));

}  // namespace
}  // namespace vlmr
