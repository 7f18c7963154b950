/*
 * Decides whether objects are active by comparing lists of platforms with the host, or by asking
 * the engine whether this is a development build. The platform components set the state both ways,
 * while the three development ones only ever deactivate.
 */
#include "core/components/platform_visibility.h"

#include "core/helpers/list_extensions.h"
#include "engine/platform/desktop.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

bool RunsOn(const std::vector<Platform>& platforms, bool developmentBuildOnly = false) {
  // The host counts as Android when mobile and as Linux otherwise, so a list matches only through
  // one of these two.
  const Platform host = Service<Desktop>().isMobile ? Platform::Android : Platform::Linux;
  return ListExtensions::Contains(platforms, host) &&
         (!developmentBuildOnly || Engine::Current().IsDevelopment());
}

// In a development build the object keeps the state it has; nothing is activated here.
void HideUnlessDeveloping(SceneObject& object) {
  if (!Engine::Current().IsDevelopment()) object.SetActive(false);
}

}  // namespace

void PlatformDependantVisibility::SetActiveCheckPlatform() {
  Object().SetActive(RunsOn(_platforms, _developmentBuildOnly));
}

// False hides the object on any platform, while true leaves the choice to BelongsHere.
void VisibleOnSomePlatforms::SetActiveCheckPlatform(bool active) {
  Object().SetActive(active && BelongsHere());
}

bool VisibleOnIOSAndroidOnly::BelongsHere() const {
  return RunsOn({Platform::IOS, Platform::Android});
}

bool VisibleOnPCOnly::BelongsHere() const {
  return RunsOn({Platform::Mac, Platform::PC, Platform::Linux});
}

bool VisibleOnSwitchOnly::BelongsHere() const { return RunsOn({Platform::Switch}, debugBuildOnly); }

void HideInRelease::OnFirstFrame() { HideUnlessDeveloping(Object()); }
void ActivateInDevelopmentModeOnly::OnCreate() { HideUnlessDeveloping(Object()); }
// Acts at each enabling, so outside development a later activation is undone too, which the two
// above do not do after their one call.
void ActiveDeveloperModeOnly::OnEnable() { HideUnlessDeveloping(Object()); }

}  // namespace vlmr
