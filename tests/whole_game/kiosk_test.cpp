// Installation mode, left to itself for hours or days on the stepped clock.
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>

#include "core/helpers/hv_random.h"
#include "engine/audio/sound_probe.h"
#include "engine/localisation/localization.h"
#include "engine/render/art_library.h"
#include "engine/render/graphics.h"
#include "engine/scene/scheduler.h"
#include "shell/save/global_game_settings.h"
#include "tests/whole_game/monkey.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

constexpr double kHour = 3600;
constexpr double kMegabyte = 1 << 20;

// What the game holds, a few seconds after a restart.
struct Holdings {
  std::size_t objects = TheWorld().ObjectCount();
  std::size_t routines = Service<Scheduler>().RoutineCount();
  int textures = Service<Graphics>().LiveTextures();
  int sounds = SoundInstanceCount();
  // The sanitizers have a heap of their own, and leave this one empty.
  double megabytes = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;
};

class KioskTest : public testing::Test, public Trackable {
 protected:
  KioskTest() {
    TheWorld().sceneLoaded.Connect(*this, [this] { restarts += game.IsIn(GalleryType::Title); });
  }

  // A visitor may have found the installation options.
  void SetUpKiosk() {
    GlobalGameSettings::Instance().EnableRYST = true;
    game.Manager().Times() = times;
  }

  void AwaitRestart() {
    constexpr double kLeeway = 2;
    const int before = restarts;
    game.SetFrameTime(Clock::kMaxFrameTime);
    game.RunUntil(
        [&] { return restarts > before; },
        times.AreYouStillThere_AppearTime + times.AreYouStillThere_ShowTimeBeforeReset + kLeeway);
    EXPECT_FALSE(game.Manager().ActiveMiniGame());
    EXPECT_THAT(game.TakeFaults(), testing::IsEmpty()) << "at " << Time().Now() << " s";
  }

  // Walks in, plays a level, fiddles with everything, and walks off in the middle of something.
  void ReceiveVisitor() {
    const GalleryType gallery = kGalleries[visitors++ % std::size(kGalleries)];
    game.SetFrameTime(0.1f);
    game.Use(PointerDevice::Touch);
    game.WalkTo(gallery);
    game.Attempt(1000, [&] { PlayLevel(game); });

    const bool staysOn = visitors % 12 == 3;
    const double leaves = Time().Now() + (staysOn ? float{times.PlayTimeBeforeDemoEnds} : 20);
    game.SetFrameTime(staysOn ? Clock::kMaxFrameTime : 0.1f);
    Monkey monkey(game, SoakSeed() + visitors, Monkey::Reach::Screen);
    while (Time().Now() < leaves) monkey.Act();
    game.LetGo();
    SetUpKiosk();
    game.Manager().ResetAreYouStillThereTimer();
    SCOPED_TRACE(monkey.Trail());
    AwaitRestart();
  }

  Holdings TakeStock() {
    // The title has a room for each word, and is peopled at random.
    Service<Localization>().SetLanguage("English");
    DecorationRandom().Seed(0);
    game.Manager().RestartGame();
    game.RunFor(10);
    game.Screenshot();
    const Holdings now;
    fmt::print(
        "soak: {:.1f} h, {} visitors, {} restarts: {} objects, {} routines, {} textures, "
        "{} sounds, {:.1f} MB\n",
        Time().Now() / kHour, visitors, restarts, now.objects, now.routines, now.textures,
        now.sounds, now.megabytes);
    std::fflush(stdout);
    return now;
  }

  // The museum is open for the first eight hours of each day.
  void RunUntilHour(double hour) {
    while (Time().Now() < hour * kHour && !HasFailure()) {
      const bool open = std::fmod(Time().Now() / kHour, 24) < 8;
      open&& OneIn(random, 4) ? ReceiveVisitor() : AwaitRestart();
    }
  }

  SoakDriver game;
  Random random{SoakSeed()};
  const InstallationTimes times = game.Manager().Times();
  int visitors = 0;
  int restarts = 0;
};

TEST_F(KioskTest, ItRestartsEveryTimeAndHoardsNothing) {
  const int hours = SoakAmount(0);
  game.Begin(SoakSeed());
  SetUpKiosk();
  // Art and glyphs stay once they have been shown, so the first visitors or day do not count.
  while (visitors < std::ssize(kGalleries)) ReceiveVisitor();
  RunUntilHour(std::min(hours / 2, 24));
  const Holdings early = TakeStock();

  while (visitors < 2 * std::ssize(kGalleries)) ReceiveVisitor();
  for (int hour = 48; hour < hours; hour += 24) {
    RunUntilHour(hour);
    TakeStock();
  }
  RunUntilHour(hours);
  const Holdings late = TakeStock();

  EXPECT_EQ(late.objects, early.objects);
  EXPECT_EQ(late.routines, early.routines);
  EXPECT_EQ(late.sounds, early.sounds);
  EXPECT_LE(late.textures, early.textures + 1) << "a late glyph may open one more page";
  // The software renderer keeps such a page in the heap.
  const double page = ArtLibrary::kPageSize.x * ArtLibrary::kPageSize.y * 4 / kMegabyte;
  EXPECT_LE(late.megabytes,
            early.megabytes + 24 + page * std::max(0, late.textures - early.textures));
}

}  // namespace
}  // namespace vlmr
