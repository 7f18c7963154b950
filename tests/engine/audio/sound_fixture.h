// An engine without a window, on a hand-stepped clock.
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/sound_probe.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"

namespace vlmr {

inline SoundBank ParseBank(std::string text) {
  const BankFile files[] = {{"test.bank", std::move(text)}};
  return SoundBank::Parse(files);
}

class SoundFixture : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  void UseBank(std::string text) { engine.Provide<Audio>(ParseBank(std::move(text))); }
  void RunFor(double seconds) {
    // Steps 50 frames a second. Taking off the half rounds to the nearest frame, so a product just
    // above 30 doesn't add a 31st.
    for (int frame = 0; frame < seconds * 50 - 0.5; ++frame) {
      time.Advance(0.02);
      engine.RunFrame();
    }
  }

  LogCapture log;
  // The engine keeps a pointer to this clock, so the clock must be built before it and destroyed
  // after it.
  ManualTimeSource time;
  Engine engine{{.time = &time, .headless = true}};
};

}  // namespace vlmr
