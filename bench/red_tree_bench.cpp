#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "bench/doorway_meter.h"
#include "bench/frame_meter.h"
#include "galleries/red_tree/rules/tree_game_data.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "tests/galleries/red_tree/red_tree_player.h"

namespace vlmr::RedTree {
namespace {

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
  MuseumDriver game;
  EnterLastAuction(game);
  Service<Graphics>().SetRasterising(true);
  game.RunFrames();
  FrameMeter meter;
  for ([[maybe_unused]] auto iteration : state) {
    Player(game).Draw(Scribble(state.range(0)));
    game.RunUntil([] { return Player::Manager().GetState() == GameState::Judging; }, 30);
  }
  meter.Report(state);
}
VLMR_FRAME_BENCHMARK(RedTreeGrowth)->Arg(40)->Iterations(1);

// The file as written, with each of these keys given another value.
std::string WithValues(const std::string& file,
                       const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text = ReadDataText(file).value();
  for (const auto& [key, value] : values) {
    const std::size_t start =
        text.find_first_not_of(' ', text.find(fmt::format("\"{}\":", key)) + key.size() + 3);
    const std::size_t end =
        text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",\n}", start);
    text.replace(start, end - start, value);
  }
  return text;
}

// As the growth above, with every tip as wide as the growth's file takes, so that each branch
// covers the canvas.
void RedTreeWidestTips(benchmark::State& state) {
  using Tip = decltype(TreeSettings::MinimumBranchThickness);
  const DataFileStandIn growth(
      TreeSettings::kFile,
      WithValues(TreeSettings::kFile, {{"MinimumBranchThickness", fmt::format("{}", Tip::kMost)}}));
  RedTreeGrowth(state);
}
VLMR_FRAME_BENCHMARK(RedTreeWidestTips)->Arg(40)->Iterations(1);

// As the growth above, with side branches that multiply their joints' widths by the largest float,
// so that each is as wide as a float holds.
void RedTreeWidestSideBranches(benchmark::State& state) {
  const DataFileStandIn growth(
      TreeSettings::kFile,
      WithValues(TreeSettings::kFile, {{"SubTrunkAreaMultiplier2",
                                        fmt::format("{}", std::numeric_limits<float>::max())}}));
  RedTreeGrowth(state);
}
VLMR_FRAME_BENCHMARK(RedTreeWidestSideBranches)->Arg(40)->Iterations(1);

// As many leaves to each crown as the growth's file takes.
const std::pair<std::string, std::string> kMostLeaves[] = {
    {"MinNrOfLeaves", fmt::format("{}", decltype(TreeSettings::MinNrOfLeaves)::kMost)},
    {"MaxNrOfLeaves", fmt::format("{}", decltype(TreeSettings::MaxNrOfLeaves)::kMost)}};

// The level table, with as many offspring in its last auction as an auction may ask for.
DataFileStandIn WithMostOffspringInTheLastAuction() {
  const std::string levelsFile = "LevelData/treedata.json";
  std::string levelsText = ReadDataText(levelsFile).value();
  const std::size_t last = levelsText.rfind("\"NrOfTrunkOffsprings\": ");
  levelsText.replace(last, levelsText.find(',', last) - last,
                     fmt::format("\"NrOfTrunkOffsprings\": {}",
                                 decltype(TreeAuctionDetails::NrOfTrunkOffsprings)::kMost));
  return {levelsFile, levelsText};
}

// Every count of the growth at its most, as many offspring as an auction may ask for, and leaves
// so near that branches step past them: the fullest row that the files take.
struct FullestRow {
  using Settings = TreeSettings;
  const DataFileStandIn growth{
      Settings::kFile,
      WithValues(Settings::kFile,
                 {kMostLeaves[0],
                  kMostLeaves[1],
                  {"SubTrunkSearchLeafMaxTryCount",
                   fmt::format("{}", decltype(Settings::SubTrunkSearchLeafMaxTryCount)::kMost)},
                  {"MinLeafDistance", "[0, 0]"},  // No leaf is reached.
                  {"GrowIterationsBeforeStop",
                   fmt::format("{}", decltype(Settings::GrowIterationsBeforeStop)::kMost)},
                  {"MaxMillisecondsBeforeYield",
                   fmt::format("{}", decltype(Settings::MaxMillisecondsBeforeYield)::kMost)}})};
  const DataFileStandIn levels = WithMostOffspringInTheLastAuction();
};

// The engine reads the system's clock, so that a slice of the growth ends where its time runs out.
void EnterWithRealClock(MuseumDriver& game) {
  EnterLastAuction(game);
  // As while the player reads the assignment, which takes longer than these frames.
  while (Player::Manager().easel->treeBackground->LoadNextPicture()) continue;
  Service<Graphics>().SetRasterising(true);
  game.RunFrames();
}

// The fullest row. With 0, the frames of the growth; with 1, the frames from the stroke's end until
// the painting is judged. Also what the process keeps in memory once the verdict is offered, the
// tree standing, and how much of it came with the tree: resident_mb and tree_mb.
void RedTreeGrowthAtTheMost(benchmark::State& state) {
  const FullestRow row;
  MuseumDriver game({.realClock = true});
  EnterWithRealClock(game);
  const TreeCreator& creator = *Player::Manager().easel->treeCreator;
  std::optional<FrameMeter> meter;
  const double before = ResidentMegabytes();
  for ([[maybe_unused]] auto iteration : state) {
    if (state.range(0) == 0) meter.emplace();
    Player(game).Draw();
    game.RunUntil([&] { return creator.AllTreesAreGenerated(); }, 600);
    if (state.range(0) == 0) continue;
    meter.emplace();
    game.RunUntil([] { return Player::Manager().GetState() == GameState::Judging; }, 600);
  }
  meter->Report(state);
  Player(game).AwaitVerdict();
  state.counters["resident_mb"] = ResidentMegabytes();
  state.counters["tree_mb"] = ResidentMegabytes() - before;
}
VLMR_FRAME_BENCHMARK(RedTreeGrowthAtTheMost)->Arg(0)->Arg(1)->Iterations(1);

// Every frame from the end of the growth until the verdict is offered, the tree standing as one
// picture and its crowns' pieces let go: the reveal of the crowns, the judging, and the bands of
// the picture. With 0, the row of the files as shipped; with 1, the fullest row.
void RedTreeVerdict(benchmark::State& state) {
  std::optional<FullestRow> row;
  if (state.range(0) == 1) row.emplace();
  MuseumDriver game({.realClock = true});
  EnterWithRealClock(game);
  const TreeCreator& creator = *Player::Manager().easel->treeCreator;
  const TreePicture& picture = game.Find<TreePicture>();
  const auto standsBare = [&] {
    return picture.Shows() && std::ranges::all_of(creator.Trees(), [](const Tree& tree) {
             return tree.Bones().branchPieces.empty();
           });
  };
  std::optional<FrameMeter> meter;
  for ([[maybe_unused]] auto iteration : state) {
    Player(game).Draw();
    game.RunUntil([&] { return creator.AllTreesAreGenerated(); }, 600);
    meter.emplace();
    Player(game).AwaitVerdict();
    game.RunUntil(standsBare, 600);
  }
  meter->Report(state);
}
VLMR_FRAME_BENCHMARK(RedTreeVerdict)->Arg(0)->Arg(1)->Iterations(1);

// The frames from the stroke's end until the painting is judged, with the growth's record changed
// as read, past the check of its file, under as many offspring as an auction may ask for.
void UntilJudged(benchmark::State& state, std::function<void(TreeSettings&)> change) {
  const DataFileStandIn levels = WithMostOffspringInTheLastAuction();
  MuseumDriver game(
      {.realClock = true, .beforeStart = [change] {
         change(const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile)));
       }});
  EnterWithRealClock(game);
  std::optional<FrameMeter> meter;
  for ([[maybe_unused]] auto iteration : state) {
    Player(game).Draw();
    meter.emplace();
    game.RunUntil([] { return Player::Manager().GetState() == GameState::Judging; }, 3600);
  }
  meter->Report(state);
}

// Each root's climb at so many steps, past so many leaves, none within reach so that every climb
// takes all its steps.
void RedTreeClimb(benchmark::State& state) {
  const DataFileStandIn growth(TreeSettings::kFile,
                               WithValues(TreeSettings::kFile, {{"MaxLeafDistance", "[0, 0]"}}));
  UntilJudged(state, [&state](TreeSettings& settings) {
    settings.SubTrunkSearchLeafMaxTryCount = static_cast<int>(state.range(0));
    settings.MinNrOfLeaves = settings.MaxNrOfLeaves = static_cast<int>(state.range(1));
  });
}
constexpr int kLeavesAtTheMost = decltype(TreeSettings::MaxNrOfLeaves)::kMost;
VLMR_FRAME_BENCHMARK(RedTreeClimb)
    ->Args({5000, kLeavesAtTheMost})
    ->Args({7000, kLeavesAtTheMost})
    ->Args({10000, kLeavesAtTheMost})
    ->Args({5000, 10 * kLeavesAtTheMost})
    ->Iterations(1);

// The file's growth with so many leaves to each crown.
void RedTreeLeaves(benchmark::State& state) {
  UntilJudged(state, [&state](TreeSettings& settings) {
    settings.MinNrOfLeaves = settings.MaxNrOfLeaves = static_cast<int>(state.range(0));
  });
}
VLMR_FRAME_BENCHMARK(RedTreeLeaves)
    ->Arg(kLeavesAtTheMost)
    ->Arg(10 * kLeavesAtTheMost)
    ->Iterations(1);

// The most leaves, and a first chain of so many pieces at the least: a tree whose growth ends with
// a shorter one has its leaves pull its newest piece on until it is that long, in slices of the
// most time. With 0 no leaf is ever reached; with 1 leaves are reached from as far as a float
// holds, so that every tree reaches them all at once, and they then pull its newest piece on a pass
// at a time.
void RedTreeFirstChain(benchmark::State& state) {
  const DataFileStandIn growth(
      TreeSettings::kFile,
      WithValues(
          TreeSettings::kFile,
          {kMostLeaves[0],
           kMostLeaves[1],
           {"MinLeafDistance", state.range(1) == 0
                                   ? "[0, 0]"
                                   : fmt::format("[{0}, {0}]", std::numeric_limits<float>::max())},
           {"MaxMillisecondsBeforeYield",
            fmt::format("{}", decltype(TreeSettings::MaxMillisecondsBeforeYield)::kMost)}}));
  UntilJudged(state, [&state](TreeSettings& settings) {
    settings.MinAmountOfBranchPieces = static_cast<int>(state.range(0));
  });
}
VLMR_FRAME_BENCHMARK(RedTreeFirstChain)
    ->Args({7, 0})
    ->Args({2000, 0})
    ->Args({2500, 0})
    ->Args({7, 1})
    ->Args({2000, 1})
    ->Iterations(1);

// The development build's tree panel: its Trunk button builds and draws the trunk again with a
// curved foot, which starts this far above the canvas's foot, at a point for every 0.1 of its
// length. The value is set in the record as read, past the check of its file; beyond 3,000 either
// way, the frame is over its budget. Also the points of the trunk.
void RedTreeDebugFoot(benchmark::State& state) {
  const auto offset = static_cast<float>(state.range(0));
  MuseumDriver game({.development = true, .beforeStart = [offset] {
                       RedTreeSettings& settings = RedTreeSettings::Instance();
                       settings.DebugTreeCreation = true;
                       settings.EnableJudgingPhase = false;
                       const_cast<TreeSettings&>(ReadOnceARun<TreeSettings>(TreeSettings::kFile))
                           .TrunkEndpointYOffset = offset;
                     }});
  EnterLastAuction(game);
  Player(game).Draw();
  Service<Graphics>().SetRasterising(true);
  game.RunFrames();
  const TreeCreator& creator = *Player::Manager().easel->treeCreator;
  FrameMeter meter;
  for ([[maybe_unused]] auto iteration : state) {
    game.Tap("TreeDebugPanel/Trunk");
    game.RunFor(3);
  }
  meter.Report(state);
  state.counters["points"] = static_cast<double>(creator.Trunk().branchPieces.size());
}
VLMR_FRAME_BENCHMARK(RedTreeDebugFoot)->Arg(-20)->Arg(-3000)->Arg(3000)->Arg(-20000)->Iterations(1);

// The photograph, its flight and its file.
void RedTreeKeep(benchmark::State& state) {
  MuseumDriver game;
  EnterLastAuction(game);
  Player player(game);
  player.Draw();
  player.AwaitVerdict();
  Service<Graphics>().SetRasterising(true);
  game.RunFrames();
  FrameMeter meter;
  for ([[maybe_unused]] auto iteration : state) {
    game.Tap("KeepButton");
    game.RunFor(2.5);
  }
  meter.Report(state);
}
VLMR_FRAME_BENCHMARK(RedTreeKeep)->Iterations(1);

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
VLMR_FRAME_BENCHMARK(RedTreeAuction);

// Every painting is paid for at once.
void RedTreePayout(benchmark::State& state) {
  MuseumDriver game;
  EnterLastAuction(game);
  Player(game).FillWall();
  game.RunFor(3);
  for (int i = 0; i < Player::Kept(); ++i) Player::Tag(i).BtnAction_Sell();
  game.RunFor(RedTreeSettings::Instance().Selling.payoutDelay);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(RedTreePayout)->Iterations(30);

// The full wall is the longest, on sale; it has loaded when its last picture hangs.
void RedTreeDoorway(benchmark::State& state) {
  int last = 0;
  const auto fillWall = [&](MuseumDriver& game) {
    EnterLastAuction(game);
    Player(game).FillWall();
    last = Player::Kept() - 1;
  };
  const auto hasLoaded = [&] {
    const PaintingLocalData* icon = Player::Manager().wall->IconOf(last);
    return icon && !icon->Cover->IsActiveSelf();
  };
  MeasureDoorway(state, {GalleryType::RedTree, fillWall, hasLoaded});
}
VLMR_DOORWAY_BENCHMARK(RedTreeDoorway);

}  // namespace
}  // namespace vlmr::RedTree
