// Components that hide their object on some platforms, or outside development builds.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vlmr {

enum class Platform { IOS, Android, Mac, PC, Linux, Switch };

// Decides when it is created.
class PlatformDependantVisibility final : public Component {
 public:
  explicit PlatformDependantVisibility(std::vector<Platform> platforms,
                                       bool developmentBuildOnly = false)
      : _platforms(std::move(platforms)), _developmentBuildOnly(developmentBuildOnly) {}

  void SetActiveCheckPlatform();
  void OnCreate() override { SetActiveCheckPlatform(); }

 private:
  std::vector<Platform> _platforms;
  bool _developmentBuildOnly;
};

// Base of those that decide in their first frame.
class VisibleOnSomePlatforms : public Component {
 public:
  // On any other platform the object is deactivated, whatever is asked.
  void SetActiveCheckPlatform(bool active);
  void OnFirstFrame() override { SetActiveCheckPlatform(showOnStart); }

  bool showOnStart = true;

 private:
  virtual bool BelongsHere() const = 0;
};

class VisibleOnIOSAndroidOnly final : public VisibleOnSomePlatforms {
  bool BelongsHere() const override;
};

using VisibleOnTouchPlatformsOnly = VisibleOnIOSAndroidOnly;

// On every desktop system.
class VisibleOnPCOnly final : public VisibleOnSomePlatforms {
  bool BelongsHere() const override;
};

class VisibleOnSwitchOnly final : public VisibleOnSomePlatforms {
 public:
  bool debugBuildOnly = true;

 private:
  bool BelongsHere() const override;
};

// These three differ only in when they act.
class HideInRelease final : public Component {
 public:
  void OnFirstFrame() override;
};

class ActivateInDevelopmentModeOnly final : public Component {
 public:
  void OnCreate() override;
};

class ActiveDeveloperModeOnly final : public Component {
 public:
  void OnEnable() override;
};

}  // namespace vlmr
