#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/base/append_buffer.h"
#include "engine/base/clock.h"
#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/base/small_pool.h"

namespace vlmr {
namespace {

TEST(AppendBuffer, KeepsWhatItHoldsAsItGrowsAndItsRoomWhenCleared) {
  AppendBuffer<int> buffer;
  for (int i = 0; i < 100; ++i) std::ranges::fill(buffer.Extend(3), i);
  const int more[] = {-1, -2};
  buffer.Append(more);
  ASSERT_EQ(buffer.Size(), 302u);
  const std::span<const int> held = buffer;
  EXPECT_EQ(held[0], 0);
  EXPECT_EQ(held[299], 99);
  EXPECT_THAT(held.last(2), testing::ElementsAre(-1, -2));

  const int* room = buffer.Data();
  buffer.Clear();
  buffer.Extend(302);
  EXPECT_EQ(buffer.Data(), room);
}

// Each first write to a fresh page of memory is one.
long PageFaultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The frame in which a picture first needs more vertices than any before it must not stall on a
// copy of what the buffer holds, into fresh memory that the system must first hand over page by
// page, whatever else the process has allocated and freed before.
TEST(AppendBuffer, GrowsWithoutWritingWhatItHoldsAgain) {
  // A large block, once freed, leads the general allocator to keep blocks of up to its size among
  // the small ones, where it grows one by copying it.
  void* volatile large = std::malloc(std::size_t{24} << 20);
  std::free(large);

  constexpr std::size_t kHeld = std::size_t{8} << 20;
  AppendBuffer<std::byte> buffer;
  std::ranges::fill(buffer.Extend(kHeld), std::byte{7});
  void* volatile after = std::malloc(std::size_t{1} << 20);  // So that it cannot grow where it is.

  const long before = PageFaultsOfThisThread();
  buffer.Extend(kHeld);
  const long faults = PageFaultsOfThisThread() - before;
  std::free(after);
  EXPECT_LT(faults, 16) << "the copy of 8 MB writes 2,048 fresh pages";

  const std::span<const std::byte> held = buffer;
  ASSERT_EQ(held.size(), 2 * kHeld);
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(held.first(kHeld), std::byte{7})), kHeld);
}

TEST(SmallPool, HandsOutAlignedBlocksThatNeverOverlapAndReusesFreedOnes) {
  struct Block {
    std::size_t size;
    unsigned char* bytes;
  };
  std::vector<Block> blocks;
  const auto allocate = [&](std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(SmallPool::Allocate(size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u) << size;
    std::fill_n(bytes, size, static_cast<unsigned char>(blocks.size()));
    blocks.push_back({size, bytes});
  };
  const auto intact = [&] {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const auto mark = static_cast<unsigned char>(i);
      if (!std::all_of(blocks[i].bytes, blocks[i].bytes + blocks[i].size,
                       [mark](unsigned char byte) { return byte == mark; }))
        return false;
    }
    return true;
  };
  // Sizes from none to beyond the largest pooled one, enough of them to need several chunks.
  for (std::size_t i = 0; i < 3000; ++i) allocate(i * 7 % 1100);
  EXPECT_TRUE(intact());

  const Block freed = blocks[40];
  SmallPool::Free(freed.bytes, freed.size);
  blocks.erase(blocks.begin() + 40);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::fill_n(blocks[i].bytes, blocks[i].size, static_cast<unsigned char>(i));
  }
  const std::size_t reserved = SmallPool::Reserved();
  allocate(freed.size);
  // Where the heap is checked, every block comes from it.
  if (reserved > 0) EXPECT_EQ(blocks.back().bytes, freed.bytes);
  EXPECT_EQ(SmallPool::Reserved(), reserved);
  EXPECT_TRUE(intact());
  for (const Block& block : blocks) SmallPool::Free(block.bytes, block.size);
}

TEST(Random, KeepsTheSequenceThatSavesRelyOn) {
  Random raw(42);
  EXPECT_EQ(raw.Next(), 0xa15c02b7u);
  EXPECT_EQ(raw.Next(), 0x7b47f409u);

  Random random(-7);
  for (const int expected : {61, 94, 98, 29, 88}) EXPECT_EQ(random.Int(0, 100), expected);
  EXPECT_FLOAT_EQ(random.Float(-1, 1), 0.9044064f);
}

// Between any two finite ends, however far apart, a draw lies between them; where the ends are as
// near as a float's range allows, it is the draw that it always was.
TEST(Random, AFloatLiesBetweenAnyTwoFiniteEnds) {
  constexpr float kMost = std::numeric_limits<float>::max();
  Random random(3);
  for (int i = 0; i < 10000; ++i) {
    const float a = random.Float(-kMost, kMost) * (i % 2 == 0 ? 1.0f : 1e-30f);
    const float b = random.Float(-kMost, kMost);
    const auto [least, most] = std::minmax(a, b);
    Random drawn(i);
    Random copy = drawn;
    const float value = drawn.Float(least, most);
    ASSERT_TRUE(value >= least && value <= most) << least << " " << most << " " << value;
    const float t = static_cast<float>(copy.Next() >> 8) / 16777215.0f;
    const float asBefore = least + (most - least) * t;
    if (std::isfinite(asBefore)) EXPECT_EQ(value, asBefore);
  }
}

TEST(Random, EachDrawUsesItsFixedNumberOfOutputs) {
  const std::pair<void (*)(Random&), int> cases[] = {
      {[](Random& r) { r.Int(5, 5); }, 0},   {[](Random& r) { r.Int(5, 2); }, 0},
      {[](Random& r) { r.Int(5, 6); }, 1},   {[](Random& r) { r.Int(INT_MIN, INT_MAX); }, 1},
      {[](Random& r) { r.Float(3, 3); }, 1}, {[](Random& r) { r.InsideUnitCircle(); }, 2}};
  for (const auto& [draw, outputs] : cases) {
    Random drawn(9);
    Random counted = drawn;
    draw(drawn);
    for (int i = 0; i < outputs; ++i) counted.Next();
    EXPECT_EQ(drawn, counted) << outputs;
  }
}

TEST(Signal, StandsChangesFromInsideACallback) {
  Signal<int> signal;
  Trackable owner;
  auto mortal = std::make_unique<Trackable>();
  std::string calls;
  Connection first, second;
  first = signal.Connect(owner, [&](int value) {
    first.Disconnect();
    second.Disconnect();
    mortal.reset();
    signal.Connect(owner, [&] { calls += "late "; });
    calls += std::to_string(value) + ' ';
  });
  second = signal.Connect(owner, [&] { calls += "disconnected "; });
  signal.Connect(*mortal, [&] { calls += "ownerless "; });
  signal.Connect(owner, [&] { calls += "last "; });

  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(calls, "1 last last late ");
}

TEST(Signal, MayBeDestroyedByItsOwnCallback) {
  auto signal = std::make_unique<Signal<>>();
  Trackable owner;
  signal->Connect(owner, [&] { signal.reset(); });
  signal->Connect(owner, [] { FAIL(); });
  signal->Emit();
}

TEST(Clock, CapsAndScalesTheFrameButNotRealTime) {
  ManualTimeSource source;
  Clock clock(source);
  const Stopwatch stopwatch(clock);
  clock.SetScale(0.5f);
  source.Advance(10);
  clock.BeginFrame();

  EXPECT_FLOAT_EQ(clock.UnscaledDelta(), Clock::kMaxFrameTime);
  EXPECT_DOUBLE_EQ(stopwatch.Seconds(), 10);
  int steps = 0;
  for (; clock.NextFixedStep(); ++steps) EXPECT_EQ(clock.Delta(), Clock::kFixedStep);
  EXPECT_EQ(steps, 8);
  EXPECT_FLOAT_EQ(clock.Delta(), Clock::kMaxFrameTime / 2);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  for (const Vec3& angles :
       {Vec3(0, 0, 200), Vec3(30, 140, 75), Vec3(300, 10, 5), Vec3(90, 40, 0)}) {
    EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.1f) << angles.x;
  }
  EXPECT_LT(Distance(FromEuler({0, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 1, 0)), 1e-6f);
}

TEST(Color, ReadsHexAndSurvivesHsv) {
  EXPECT_EQ(Color::Parse("#D7352B"), palette::kRed);
  EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
  EXPECT_EQ(Color::Parse("#00000000"), kClear);
  for (const char* bad : {"", "#", "D7352B", "#D7352", "#D7352G", "#-12345"}) {
    EXPECT_FALSE(Color::Parse(bad)) << bad;
  }
  for (const Color color : {palette::kRed, palette::kBlue, palette::kYellow, kWhite, kBlack}) {
    EXPECT_EQ(Color::FromHsv(color.ToHsv()).ToHex(), color.ToHex());
  }
}

}  // namespace
}  // namespace vlmr
