// Checks everything in data/sound/ against the loudness that docs/sound.md asks for.
#include <fmt/core.h>

#include "tests/engine/audio/sound_fixture.h"

namespace vlmr {
namespace {

using SoundContent = SoundFixture;

// Every parameter where it makes the event loudest, as far as one gain curve can tell.
ParameterValues LoudestValues(const SoundBank& bank, const SoundEvent& event) {
  ParameterValues values;
  const auto raise = [&](const ParameterCurve& curve) {
    // Going backwards makes the last of equally high points win, since max_element keeps the first
    // it meets.
    const auto top = std::max_element(curve.points.rbegin(), curve.points.rend(),
                                      [](auto a, auto b) { return a.y < b.y; });
    // The curve holds only an index, which counts within the bank's globals or the event's own
    // parameters depending on its global flag.
    values.emplace_back((curve.global ? bank.globals : event.parameters)[curve.parameter].name,
                        top->x);
  };
  for (const SoundLayer& layer : event.layers) {
    std::for_each(layer.gains.begin(), layer.gains.end(), raise);
  }
  std::for_each(event.gains.begin(), event.gains.end(), raise);
  return values;
}

TEST_F(SoundContent, EveryEventIsAudibleAndLeavesHeadroom) {
  const SoundBank& bank = Service<Audio>().Bank();
  // Without this, an empty bank would pass, as the loop would have nothing to check.
  ASSERT_FALSE(bank.events.empty());
  for (const SoundEvent& event : bank.events) {
    SCOPED_TRACE(event.path);
    const Recording heard = RenderEvent(event.path, event.length + 0.3, LoudestValues(bank, event));
    fmt::print("{:6.1f} s  peak {:5.1f}  RMS {:5.1f}  {}\n", event.length, heard.PeakDecibels(),
               heard.RmsDecibels(), event.path);
    EXPECT_GT(heard.PeakDecibels(), -40);
    EXPECT_LT(heard.PeakDecibels(), -6);
    // Only looping events within bus:/Music go on to the last two checks: a length of at least a
    // minute and an average level from -33 to -23 dB.
    if (!event.loops || !bank.IsWithin(event.bus, bank.FindBus("bus:/Music").value())) continue;
    EXPECT_GE(event.length, 60);
    EXPECT_NEAR(heard.RmsDecibels(), -28, 5);
  }
}

}  // namespace
}  // namespace vlmr
