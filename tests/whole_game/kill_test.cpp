// The real program, in a real window, is killed while it saves a level that has just been solved.
// Each launch starts from whatever the last kill has left.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"
#include "tests/whole_game/child_process.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// On the real clock, and patient enough for the sanitizers on a busy machine.
void Repeat(const std::function<bool()>& untilDone, const std::string& awaited) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!untilDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No " + awaited);
    std::this_thread::sleep_for(20ms);
  }
}

// Sees every step of a write in one folder: create, write, rename, close.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder) {
    inotify_add_watch(_watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch() { close(_watch); }

  bool AwaitStep(std::chrono::milliseconds patience) const {
    pollfd request{.fd = _watch, .events = POLLIN};
    char events[4096];
    return poll(&request, 1, static_cast<int>(patience.count())) > 0 &&
           read(_watch, events, sizeof events) > 0;
  }

 private:
  int _watch = inotify_init1(IN_CLOEXEC);
};

struct Progress {
  int seed = 0;
  int unlocked = 0;
};

class KillTest : public testing::TestWithParam<GalleryType> {
 protected:
  KillTest() {
    Repeat([&] { return screen.Output().ends_with('\n'); }, "Xvfb");
    display = "DISPLAY=:" + std::to_string(std::stoi(screen.Output()));
  }

  ChildProcess Launch() const {
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("vlmr");
    return {{"env", "-C", scratch.Path(), display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
             "VLMR_LOG=info", "XDG_DATA_HOME=" + home / "data",
             "XDG_CONFIG_HOME=" + home / "config", program},
            scratch / "game.log"};
  }
  ChildProcess Xdotool(const std::string& commands) const {
    return {{"sh", "-c", display + " exec xdotool " + commands}, scratch / "xdotool.log"};
  }

  // A slow frame can swallow the chord, so the screenshot key has to show that it has worked.
  void SwitchOnDebugKeys(const ChildProcess& game) const {
    Repeat([&] { return game.Output().find("Scene loaded") != std::string::npos; }, "title");
    fs::remove_all(scratch / "Screenshots");
    const auto areOn = [&] {
      Xdotool(
          "search --name Museum windowfocus --sync sleep 0.2 keydown ctrl+alt+k sleep 0.1 key j "
          "sleep 0.2 keyup ctrl+alt+k key h")
          .Wait();
      for (int looks = 0; looks < 100 && !PathExists(scratch / "Screenshots"); ++looks) {
        std::this_thread::sleep_for(30ms);
      }
      return PathExists(scratch / "Screenshots");
    };
    Repeat(areOn, "debug keys");
  }

  void PassTitle(const ChildProcess& game) const {
    const auto isPastTitle = [&] {
      Xdotool("mousemove 240 60 click 1").Wait();
      return game.Output().find("Scene loaded: FrontDesk") != std::string::npos;
    };
    Repeat(isPastTitle, "way past the title");
  }

  // Space solves, unless a story is in the way, and S saves. Answers how many tries it took.
  int SolveAndKillWhileSaving(ChildProcess& game) {
    const FolderWatch watch(home / "data/vlmr/" + *GameManager::GetSavePath(GetParam(), true));
    int tries = 0;
    const auto isSaving = [&] {
      ++tries;
      Xdotool("click --repeat 6 --delay 200 1 key space sleep 1.6").Wait();
      ChildProcess saveKey = Xdotool("key s");
      const bool saving = watch.AwaitStep(500ms);
      if (saving) KillAfterSomeSteps(game, watch);
      saveKey.Wait();
      return saving;
    };
    Repeat(isSaving, "save");
    return tries;
  }

  void KillAfterSomeSteps(ChildProcess& game, const FolderWatch& watch) {
    // On a busy machine the game gets a step or two further before the signal arrives.
    const int steps = OneIn(random, 3) ? 0 : random.Int(0, 6);
    for (int step = 0; step < steps; ++step) watch.AwaitStep(50ms);
    const int status = game.End(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << game.Output();
  }

  // The real program keeps its files one folder further down than the driver does.
  void WriteHome(const Files& files) const {
    Files moved;
    for (auto [name, bytes] : files) {
      moved[std::string(name).insert(name.find('/'), "/vlmr")] = bytes;
    }
    WriteFiles(home.Path(), moved);
  }
  Files ReadHome() const {
    Files files;
    for (auto [name, bytes] : ReadFiles(home.Path())) {
      files[std::string(name).erase(name.find("/vlmr"), 5)] = bytes;
    }
    return files;
  }

  // What the game makes of the files. The driver fails the test when it finds one damaged.
  Progress Resume(const Files& files) const {
    SoakDriver game;
    game.RelaunchWith(files);
    game.Enter(GalleryType::FrontDesk);
    EXPECT_TRUE(game.IsIn(GetParam()));
    const IGame& gallery = *game.Manager().ActiveMiniGame();
    return {gallery.GameSeed(), gallery.GetUnlockedLevelIndex()};
  }

  TempFolder home, scratch;
  ChildProcess screen{
      {"sh", "-c",
       "exec Xvfb -displayfd 1 -screen 0 480x360x24 -nolisten tcp -noreset 2>/dev/null"},
      scratch / "display"};
  std::string display;
  Random random{SoakSeed()};
};

TEST_P(KillTest, TheRelaunchHasTheOldProgressOrTheNew) {
  constexpr int kKillsPerGame = 8;
  const Files played = PlayedHome(std::array{GetParam()});
  int keptOld = 0, keptNew = 0, halfWritten = 0;
  for (int kill = 0; kill < SoakAmount(1); ++kill) {
    if (kill % kKillsPerGame == 0) WriteHome(played);
    const Files found = ReadHome();
    const Progress before = Resume(found);
    ChildProcess game = Launch();
    SwitchOnDebugKeys(game);
    PassTitle(game);
    const int mostSolved = SolveAndKillWhileSaving(game);

    const Files left = ReadHome();
    for (const auto& [name, bytes] : found) {
      EXPECT_TRUE(left.contains(name) || name.ends_with(".tmp")) << name << " is lost";
    }
    const Progress after = Resume(left);
    EXPECT_EQ(after.seed, before.seed);
    EXPECT_GE(after.unlocked, before.unlocked);
    EXPECT_LE(after.unlocked, before.unlocked + mostSolved);
    ++(after.unlocked == before.unlocked ? keptOld : keptNew);
    halfWritten +=
        std::ranges::any_of(left, [](auto& file) { return file.first.ends_with(".tmp"); });
  }
  fmt::print("soak: {} kills kept the old progress and {} the new; {} left a half-written file\n",
             keptOld, keptNew, halfWritten);
}

INSTANTIATE_TEST_SUITE_P(, KillTest,
                         testing::Values(GalleryType::TheStyle, GalleryType::ZeduzeDuraru,
                                         GalleryType::DarIrovUved),
                         [](const auto& test) { return ToString(test.param); });

}  // namespace
}  // namespace vlmr
