// Virtual cameras are shots: a place and a lens. The brain, beside a real camera, shows the enabled
// one of the highest priority (the last enabled among equals) and blends when that changes.
//
//   camera.Object().Add<CameraBrain>();
//   auto& closeUp = CreateObject("CloseUp").Add<VirtualCamera>();
//   closeUp.follow = player;
//   closeUp.priority = 11;
#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace vlmr {

struct CameraShot {
  Vec3 position;
  Quat rotation;
  Lens lens;
};

class VirtualCamera : public Component {
 public:
  CameraShot Shot() const;
  // That of the screen, or of the main camera's part of it.
  float Aspect() const;
  // Moves with the follow target; with `snap`, without damping. The brain calls it every frame.
  void Track(bool snap);

  void OnEnable() override;
  void OnDisable() override;

  int priority = 10;
  Lens lens;
  // While there is a target, the object stays at the offset from it.
  Handle<SceneObject> follow;
  Vec3 followOffset{0, 0, -10};
  // When set, the offset turns with the target, and this is the rotation relative to it.
  std::optional<Quat> followRotation;
  float damping = 0;  // Seconds in which it makes up nearly all of its lag.

 private:
  Roster<VirtualCamera>::Seat _seat;
  bool _justEnabled = false;
};

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float seconds = 2;
};

class CameraBrain : public Component {
 public:
  Camera& OutputCamera() const;
  VirtualCamera* ActiveCamera() const { return _active.Get(); }
  bool IsBlending() const { return _blend.has_value(); }

  void OnCreate() override;

  CameraBlend defaultBlend;

 private:
  struct RunningBlend {
    CameraBlend rule;
    CameraShot from;
    Handle<VirtualCamera> source;  // While it is enabled, `from` goes on moving with it.
    float elapsed = 0;
  };

  void Direct();
  void SwitchTo(VirtualCamera& next);
  CameraShot AdvanceBlend(const CameraShot& target);

  Handle<VirtualCamera> _active;
  std::optional<CameraShot> _shown;
  std::optional<RunningBlend> _blend;
};

}  // namespace vlmr
