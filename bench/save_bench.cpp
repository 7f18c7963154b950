// A gallery's save with a full wall and no new picture: two changed files, each synced.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/storage/save_library.h"
#include "tests/support/temp_folder.h"

namespace vlmr {
namespace {

void SaveWithoutNewPictures(benchmark::State& state) {
  constexpr int kLevels = 100;
  const TempFolder home;
  const Engine engine({.folders = {home / "data", home / "config"}, .headless = true});
  SaveLibrary& saves = Service<SaveLibrary>();
  const TexturePtr picture = Texture::Create(Bitmap({256, 256}, palette::kRed));
  int score = 0;
  // The score rises on each call, so both files get new contents every time. Each SetDefaultFile
  // must come before the Save meant for that file.
  const auto save = [&] {
    saves.SetDefaultFile("SaveData/General.es3");
    saves.Save("Count", ++score);
    saves.SetDefaultFile("SaveData/Gallery/Gallery.es3");
    saves.Save("Scores", std::vector<Vec2i>(kLevels, Vec2i(score)));
    for (int i = 0; i < kLevels; ++i) {
      saves.SavePicture(fmt::format("SaveData/Gallery/{}.png", i), picture);
    }
    saves.Commit();
  };
  // The first save, with all 100 pictures still to be stored, happens outside the timed loop.
  save();
  for ([[maybe_unused]] auto iteration : state) save();
}
// Real time is measured because waiting for the disk uses little processor time and would
// otherwise hardly show.
BENCHMARK(SaveWithoutNewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vlmr
