/*
 * Times the switch into a place and the save, in runs of the game that it starts itself. The cold
 * samples come first, before any wall has been filled. Then the wall is filled and saved once, and
 * each further run goes in to it and saves it again, giving one sample of either kind.
 */
#include "bench/doorway_meter.h"

#include <filesystem>
#include <map>

#include "bench/frame_meter.h"

namespace vlmr {
namespace {

using Samples = std::map<std::string, std::vector<double>>;

void Measure(Samples& samples, const std::string& name, const std::function<void()>& work) {
  const SystemTimeSource clock;
  const double start = clock.Steady();
  const double cpuStart = ThreadMilliseconds();
  work();
  samples[name + "_ms"].push_back((clock.Steady() - start) * 1000);
  samples[name + "_cpu_ms"].push_back(ThreadMilliseconds() - cpuStart);
}

// Stands where the player comes from, with no gallery to resume.
void RelaunchBefore(MuseumDriver& game, GalleryType place) {
  const std::string general = *GameManager::GetSavePath(GalleryType::None, false, true);
  game.Abandon();
  std::filesystem::remove(general);
  game.Launch();
  Service<Graphics>().SetRasterising(true);
  if (place != GalleryType::FrontDesk) game.Enter(GalleryType::FrontDesk);
  game.RunFrames(2);
  // Keeps this drawing out of the sample that follows.
  Service<Graphics>().Finish();
}

void GoThrough(MuseumDriver& game, const Doorway& doorway) {
  game.Manager().LoadMiniGame(doorway.place);
  game.RunFrames(2);  // The old scene's last, and the new one's first.
  if (doorway.hasLoaded) game.RunUntil(doorway.hasLoaded, 10);
  Service<Graphics>().Finish();
}

}  // namespace

void MeasureDoorway(benchmark::State& state, const Doorway& doorway) {
  Samples samples;
  MuseumDriver game;
  for ([[maybe_unused]] auto iteration : state) {
    RelaunchBefore(game, doorway.place);
    // Passes on the place alone, so that hasLoaded, which may depend on the full wall, is not
    // waited for.
    Measure(samples, "cold", [&] { GoThrough(game, {.place = doorway.place}); });
  }

  if (doorway.fillWall) {
    Service<Graphics>().SetRasterising(false);
    doorway.fillWall(game);
    // Has to come before the loop, as each run there begins by abandoning the game.
    game.Manager().Save(true);
    // A loop of its own, since a benchmark's state can be iterated only once.
    for (int run = 0; run < state.max_iterations; ++run) {
      RelaunchBefore(game, doorway.place);
      Measure(samples, "full_wall", [&] { GoThrough(game, doorway); });
      // Or the save would find its files up to date, and write none of them.
      IGame& gallery = *game.Manager().ActiveMiniGame();
      gallery.SetGameSeed(gallery.GameSeed() + 1);
      Measure(samples, "save", [&] { game.Manager().Save(true); });
    }
  }
  for (const auto& [name, values] : samples) state.counters[name] = Percentile(values, 0.5);
}

}  // namespace vlmr
