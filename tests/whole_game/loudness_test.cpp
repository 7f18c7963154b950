// Listens to each place of the running game, as a new player hears it: with the volumes that the
// options start with, and while a level is played.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/sound_probe.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

constexpr double kSeconds = 30;
constexpr double kLongestSilence = 4;
constexpr float kSilence = -55;
// Decibels. The limiter sets in higher, so it hides nothing from this test.
constexpr float kHighestPeak = -3;
constexpr float kWidestSpread = 3;

Recording ListenIn(MuseumDriver& game, GalleryType place) {
  if (place == GalleryType::FrontDesk) game.PassTitle();
  const bool gallery = place != GalleryType::Title && place != GalleryType::FrontDesk;
  if (gallery) game.Enter(place);

  SoundRecorder recorder;
  const double end = Time().UnscaledNow() + kSeconds;
  if (place == GalleryType::FrontDesk) game.ReachPicker();
  while (Time().UnscaledNow() < end) {
    if (gallery) PlayLevel(game);
    game.RunFor(6);  // For thought.
  }
  return recorder.Take();
}

TEST(Loudness, EveryPlaceIsHeardUnclippedAndAboutAsLoudAsTheOthers) {
  using enum GalleryType;
  MuseumDriver game({.frameTime = 1.0f / 20});
  std::vector<float> levels;
  for (const GalleryType place :
       {Title, FrontDesk, TheStyle, ZeduzeDuraru, DarIrovUved, RedTree, Suprematism}) {
    SCOPED_TRACE(NamesOf(place).scene);
    const Recording heard = ListenIn(game, place);
    fmt::print("{:5.1f} s  peak {:5.1f}  RMS {:5.1f}  {}\n", heard.Seconds(), heard.PeakDecibels(),
               heard.RmsDecibels(), NamesOf(place).scene);
    for (double from = 0; from + kLongestSilence <= heard.Seconds(); ++from) {
      EXPECT_GT(heard.Slice(from, from + kLongestSilence).RmsDecibels(), kSilence) << from << " s";
    }
    EXPECT_LT(heard.PeakDecibels(), kHighestPeak);
    levels.push_back(heard.RmsDecibels());
  }
  const auto [softest, loudest] = std::ranges::minmax(levels);
  EXPECT_LE(loudest - softest, kWidestSpread);
}

}  // namespace
}  // namespace vlmr
