#include <ctime>

#include "bench/frame_meter.h"
#include "engine/render/graphics.h"
#include "tests/galleries/red_tree/red_tree_player.h"

namespace vlmr::RedTree {
namespace {

// Of this thread alone, so that a busy machine does not count.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The slowest frame so far: by the clock, and in CPU time without the graphics driver's share.
class WorstFrame : public Trackable {
 public:
  WorstFrame() {
    Engine::Current().On(FramePhase::Begin).Connect(*this, [this] {
      _start = _clock.Steady();
      _notOurs = CpuMilliseconds();
    });
    Service<Graphics>().submitting.Connect(*this, [this] { _notOurs -= CpuMilliseconds(); });
    Service<Graphics>().submitted.Connect(*this, [this] { _notOurs += CpuMilliseconds(); });
  }

  void NoteLastFrame() {
    ownMs = std::max(ownMs, CpuMilliseconds() - _notOurs);
    Service<Graphics>().Finish();
    wholeMs = std::max(wholeMs, (_clock.Steady() - _start) * 1000);
  }
  void RunUntil(MuseumDriver& game, const std::function<bool()>& done) {
    while (!done()) {
      game.RunFrames();
      NoteLastFrame();
    }
  }

  double ownMs = 0;
  double wholeMs = 0;

 private:
  SystemTimeSource _clock;
  double _start = 0;
  double _notOurs = 0;
};

// Each swing adds about a hundred points.
std::vector<Vec2> Scribble(std::int64_t swings) {
  std::vector<Vec2> path{{0, -5}};
  for (int i = 0; i < swings; ++i) path.emplace_back(i % 2 == 0 ? 5 : -5, 4 * std::sin(i * 0.7f));
  return path;
}

// With the fullest crown of the level table.
void EnterLastAuction(MuseumDriver& game) {
  game.Enter(GalleryType::RedTree);
  game.RunFrames();
  MuseumDriver::Manager().yourName = "Bench";
  Player::Manager().GoToAuction(Player::Manager().levels->LoadedData().Count() - 1);
  game.RunFor(1);
}

// The driver's clock stands still during a frame, so here an offspring grows in a single slice.
void RedTreeGrowth(benchmark::State& state) {
  MuseumDriver game({.rasterise = true});
  EnterLastAuction(game);
  Player player(game);
  WorstFrame worst;
  for ([[maybe_unused]] auto iteration : state) {
    Player::Manager().ResetLevel();
    player.Draw(Scribble(state.range(0)));
    worst.NoteLastFrame();  // That of the release, in which the trunk and the first offspring grow.
    worst.RunUntil(game, [] { return Player::Manager().GetState() == GameState::Judging; });
  }
  state.counters["worst_own_ms"] = worst.ownMs;
}
VLMR_FRAME_BENCHMARK(RedTreeGrowth)->Arg(2)->Arg(40)->Iterations(1);

void RedTreeKeep(benchmark::State& state) {
  MuseumDriver game({.rasterise = true});
  EnterLastAuction(game);
  Player player(game);
  WorstFrame worst;
  for ([[maybe_unused]] auto iteration : state) {
    Service<Graphics>().SetRasterising(false);
    player.Draw();
    player.AwaitVerdict();
    Service<Graphics>().SetRasterising(true);
    game.RunFrames(2);
    Service<Graphics>().Finish();
    Player::Manager().OnKeepBtnPressed();
    const double end = Time().Now() + 2.5;
    worst.RunUntil(game, [end] { return Time().Now() > end; });
  }
  state.counters["worst_own_ms"] = worst.ownMs;
  state.counters["worst_frame_ms"] = worst.wholeMs;
}
VLMR_FRAME_BENCHMARK(RedTreeKeep)->Iterations(3);

void RedTreeFinishedPainting(benchmark::State& state) {
  MuseumDriver game;
  EnterLastAuction(game);
  Player player(game);
  player.Draw();
  player.AwaitVerdict();
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(RedTreeFinishedPainting);

void RedTreeAuction(benchmark::State& state) {
  MuseumDriver game;
  EnterLastAuction(game);
  Player(game).FillWall();
  game.RunFor(1);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(RedTreeAuction)->Iterations(100);

void RedTreeSceneSwitch(benchmark::State& state) {
  MuseumDriver game({.rasterise = true});
  for ([[maybe_unused]] auto iteration : state) game.Enter(GalleryType::RedTree);
}
VLMR_FRAME_BENCHMARK(RedTreeSceneSwitch);

}  // namespace
}  // namespace vlmr::RedTree
