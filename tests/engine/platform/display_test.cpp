/*
 * Drives the Display and Desktop services in a running game and listens to their signals. The
 * display test also relaunches the game, to see that the chosen mode was stored and not merely
 * kept in memory.
 */
#include "engine/platform/display.h"

#include <gmock/gmock.h>

#include "engine/platform/desktop.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

TEST(Display, AChosenModeIsAnnouncedAndRememberedAcrossRuns) {
  GameDriver game;
  const Trackable owner;
  Vec2i announced;
  Service<Display>().resized.Connect(owner, [&](Vec2i size) { announced = size; });
  Service<Display>().SetResolution({1024, 768, 60}, true);
  game.RunFrames();
  EXPECT_EQ(announced, Vec2i(1024, 768));

  game.Relaunch();
  // The service is looked up again, because the relaunch replaces the run that the earlier one
  // belonged to.
  EXPECT_EQ(Service<Display>().Size(), Vec2i(1024, 768));
  EXPECT_TRUE(Service<Display>().IsFullScreen());
}

TEST(Desktop, OpensOnlyWebAddresses) {
  GameDriver game;
  const Trackable owner;
  std::vector<std::string> opened;
  Desktop& desktop = Service<Desktop>();
  desktop.addressOpened.Connect(owner, [&](const auto& address) { opened.push_back(address); });
  // Only the last of these raises the signal; the option, the path and the file URL do not.
  for (const char* address : {"--help", "/bin/sh", "file:///etc/passwd", "https://a.example/"}) {
    desktop.OpenAddress(address);
  }
  // An empty address opens nothing, while a real one is reported by the same signal as
  // OpenAddress.
  desktop.PromptForRating("");
  desktop.PromptForRating("https://store.example/");
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/", "https://store.example/"));
}

}  // namespace
}  // namespace vlmr
