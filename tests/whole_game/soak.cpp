/*
 * Drives the whole game for long runs while watching for hangs and logged faults. A timer is armed
 * afresh before each frame, and its signal ends the process if the frame uses up its allowance. A
 * running frame count lets Attempt cut its steps short by an exception thrown between frames.
 * Around this stand helpers that read and replace the player's files, relaunch the game on them
 * and sift its log.
 */
#include "tests/whole_game/soak.h"

#include <gtest/gtest-spi.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/input/input.h"
#include "engine/storage/files.h"

namespace vlmr {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestFrameSeconds = 30;  // Of processor time, so that a busy machine is no hang.

// A city that was laid out for a narrow window has no room for its line of the poem.
constexpr std::string_view kErrorsByDesign[] = {"pawn positions to spawn letters on",
                                                "Don't have enough rects"};
constexpr std::string_view kUnknownTermWarning = "The term \"";

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  // A value that is set but does not start with a number makes std::stoi throw; the fallback
  // serves only an unset variable.
  return value ? std::stoi(value) : fallback;
}

// Runs as a signal handler in the middle of a frame, so it keeps to write and abort, which are
// async-signal-safe; printf or an allocation could deadlock here.
void OnHang(int /*signal*/) {
  constexpr std::string_view kText = "A frame hangs\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kText.data(), kText.size());
  std::abort();
}

// 0 calls it off.
void SetWatchdog(int seconds) {
  // The interval stays zero, so the timer fires once and has to be armed again.
  const itimerval timer{.it_value = {.tv_sec = seconds}};
  setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

template <typename Texts>
bool ContainsAny(const std::string& message, const Texts& texts) {
  return std::ranges::any_of(texts, [&](auto text) { return message.find(text) != message.npos; });
}

}  // namespace

int SoakAmount(int shortForm) { return FromEnvironment("VLMR_SOAK_AMOUNT", shortForm); }

int SoakSeed() { return FromEnvironment("VLMR_SOAK_SEED", 0); }

Files ReadFiles(const std::string& home) {
  Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
    if (entry.is_regular_file()) files[fs::relative(entry, home)] = ReadFile(entry.path());
  }
  return files;
}

void WriteFiles(const std::string& home, const Files& files) {
  fs::remove_all(home);
  fs::create_directories(home);
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(home) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
}

SoakDriver::SoakDriver() : MuseumDriver({.frameTime = 1.0f / 30}) {
  std::signal(SIGVTALRM, OnHang);
}

SoakDriver::~SoakDriver() { SetWatchdog(0); }

void SoakDriver::Begin(int seed) {
  fmt::print("seed {}\n", seed);
  std::fflush(stdout);
  // Seeds lie 100 seconds apart: seed 3 moves the clock on by 300,000 ms, or five minutes.
  TimeSource().SetUnixMilliseconds(ManualTimeSource().UnixMilliseconds() + seed * 100'000.0);
}

void SoakDriver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    SetWatchdog(kLongestFrameSeconds);
    MuseumDriver::RunFrames();
    ++_frames;
    // Thrown only once the frame is complete. An Attempt of 50 frames begun at frame 100 ends
    // after frame 150.
    if (_interruptAt && _frames >= *_interruptAt) throw Interruption();
  }
}

void SoakDriver::Attempt(int frames, const std::function<void()>& steps) {
  testing::TestPartResultArray ignored;
  const testing::ScopedFakeTestPartResultReporter reporter(&ignored);
  _interruptAt = _frames + frames;
  Trackable listener;
  // Only moves the limit up, so that the frame that loads the scene still finishes and RunFrames
  // throws after it.
  TheWorld().sceneLoaded.Connect(listener, [this] { _interruptAt = _frames; });
  try {
    steps();
  } catch (const Interruption&) {
  } catch (const std::exception&) {  // Something was out of reach.
  }
  TheWorld().sceneLoaded.Disconnect(listener);
  // Comes before Release, which is outside the try block: a frame run there must not throw
  // Interruption.
  _interruptAt.reset();
  if (IsPressing()) Release();
}

void SoakDriver::LetGo() {
  TheInput().Post(FocusChanged{false});
  TheInput().Post(FocusChanged{true});
  while (TheInput().HasPendingEvents()) RunFrames();
}

std::string SoakDriver::Home() const { return fs::path(Folders().data).parent_path(); }

void SoakDriver::RelaunchWith(const Files& files) {
  Abandon();
  WriteFiles(Home(), files);
  Launch();
  RunFrames();
}

void SoakDriver::GoTo(GalleryType place) {
  Enter(place);
  if (!IsIn(place)) Enter(place);
}

std::vector<std::string> SoakDriver::TakeFaults(const std::vector<std::string_view>& expected) {
  std::vector<std::string> faults = Log().Errors();
  std::erase_if(faults, [&](const std::string& error) {
    return ContainsAny(error, kErrorsByDesign) || ContainsAny(error, expected);
  });
  for (const std::string& warning : Log().Warnings()) {
    if (warning.find(kUnknownTermWarning) != warning.npos) faults.push_back(warning);
  }
  // Makes the next call report only what was logged since this one.
  Log().Clear();
  return faults;
}

}  // namespace vlmr
