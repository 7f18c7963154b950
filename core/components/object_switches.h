// One-line jobs for a scene to connect its signals to.
//
//   toggle.changed.Connect(hint.Add<InverseSetActiveHelper>(),
//                          &InverseSetActiveHelper::DynamicInverseSetActive);
#pragma once

#include "engine/base/log.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

// Flips its object between active and inactive on each call.
class ToggleActive final : public Component {
 public:
  void Toggle() { Object().SetActive(!Object().IsActiveSelf()); }
};

// Takes the whole object away, this component included, and not just the component.
class DestroyHelper final : public Component {
 public:
  void Destroy() { Object().Destroy(); }
};

// Lets one signal show an object exactly when its value is false, for instance a hint beside a
// toggle.
class InverseSetActiveHelper final : public Component {
 public:
  // The object is chosen at each call, so objectToAffect may be changed between signals.
  void DynamicInverseSetActive(bool value) {
    (objectToAffect ? *objectToAffect : Object()).SetActive(!value);
  }

  Handle<SceneObject> objectToAffect;  // Its own object when left empty.
};

// An action kept as an asset. It is handed its object at each call, so one asset can serve many
// objects.
class ScriptableAction : public DataAsset {
 public:
  virtual void PerformAction(SceneObject& object) = 0;
};

class ScriptableAction_Deactivate final : public ScriptableAction {
 public:
  void PerformAction(SceneObject& object) override { object.SetActive(false); }
};

// Static, so that code without a component can ask the engine to quit.
struct QuitApplication {
  static void Quit() { Engine::Current().RequestQuit(); }
};

// Offers the static Quit as a member that a signal can connect to.
class QuitApplicationHelper final : public Component {
 public:
  void Quit() {
    // Logs the same line at both levels, before the request goes out.
    for (const auto level : {LogLevel::Info, LogLevel::Warning}) Log(level, "Quiting Application!");
    QuitApplication::Quit();
  }
};

}  // namespace vlmr
