// An engine without a window, whose frames are as long as the test says.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tests/support/log_capture.h"

namespace vlmr {

class AnimationFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 16;  // Exact in binary, so that times add up exactly.

  void Step(float seconds = kFrame) {
    time.Advance(seconds);
    engine.RunFrame();
  }
  void RunFor(float seconds) {
    for (float done = 0; done < seconds; done += kFrame) Step();
  }
  void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

  LogCapture log;
  ManualTimeSource time;
  Engine engine{{.time = &time, .headless = true}};
  SceneObject& object = CreateObject("Object");
};

}  // namespace vlmr
