/*
 * Checks which objects stay active on each platform and kind of build, and how the switch
 * components treat an object's own flag. WhatShows builds a fresh game per call, adds one object
 * per component and joins the names of the active roots. The expected strings therefore depend on
 * the order of creation.
 */
#include <gtest/gtest.h>

#include "core/components/object_switches.h"
#include "core/components/platform_visibility.h"
#include "engine/platform/desktop.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

std::string WhatShows(bool mobile, bool development) {
  GameDriver game({.development = development});
  // Set before the objects exist, so that the components meet the right platform when they start.
  Service<Desktop>().isMobile = mobile;
  CreateObject("linux ").Add<PlatformDependantVisibility>(std::vector{Platform::Linux});
  // The flag ties the object to development builds: it shows on mobile with development on, but
  // not in a release.
  CreateObject("probe ").Add<PlatformDependantVisibility>(std::vector{Platform::Android}, true);
  CreateObject("touch ").Add<VisibleOnTouchPlatformsOnly>();
  // Stays hidden even on mobile, where its platform matches, because showOnStart is off.
  CreateObject("later ").Add<VisibleOnIOSAndroidOnly>().showOnStart = false;
  CreateObject("pc ").Add<VisibleOnPCOnly>();
  CreateObject("console ").Add<VisibleOnSwitchOnly>();
  CreateObject("a").Add<HideInRelease>();
  CreateObject("b").Add<ActivateInDevelopmentModeOnly>();
  CreateObject("c").Add<ActiveDeveloperModeOnly>();
  game.RunFrames();
  std::string names;
  for (const SceneObject* object : TheWorld().Roots()) {
    if (object->IsActiveSelf()) names += object->Name();
  }
  return names;
}

TEST(PlatformVisibility, FollowsThePlatformAndTheKindOfBuild) {
  EXPECT_EQ(WhatShows(false, false), "linux pc ");
  EXPECT_EQ(WhatShows(true, false), "touch ");
  EXPECT_EQ(WhatShows(true, true), "probe touch abc");
}

TEST(ObjectSwitches, WorkOnTheOwnFlagBelowAnInactiveParent) {
  GameDriver game;
  // The inactive parent keeps the hint inactive in the hierarchy throughout. A toggle that went by
  // that state would switch the hint on, where its own flag must go from true to false.
  SceneObject& hint = CreateInactiveObject("Panel").AddChild("Hint");
  hint.Add<ToggleActive>().Toggle();
  EXPECT_FALSE(hint.IsActiveSelf());
  hint.Add<InverseSetActiveHelper>().DynamicInverseSetActive(false);
  EXPECT_TRUE(hint.IsActiveSelf());
}

}  // namespace
}  // namespace vlmr
