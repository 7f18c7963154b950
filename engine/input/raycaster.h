// How things on screen offer themselves to the pointer. Every canvas is a raycaster; the colliders
// have one between them.
#pragma once

#include <limits>
#include <optional>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/roster.h"

namespace vlmr {

class Camera;
class SceneObject;

struct PointerHit {
  static constexpr float kOverlay = std::numeric_limits<float>::max();

  Handle<SceneObject> object;  // Empty when nothing was hit.
  Handle<Camera> camera;       // Empty on a screen overlay.
  Vec3 worldPosition;

  // What is in front is settled by these, in this order.
  float cameraOrder = kOverlay;  // The higher wins.
  int sortingOrder = 0;          // The higher wins.
  float distance = 0;            // Along the camera's ray; the nearer wins.
  int drawIndex = 0;             // The higher wins; at a tie, the raycaster that joined last.

  bool IsBehind(const PointerHit& other) const;
};

class Raycaster {
 public:
  virtual ~Raycaster() = default;
  // Its own frontmost hit at that screen point. Asked every frame, so it must not allocate.
  virtual std::optional<PointerHit> Raycast(Vec2 screenPoint) = 0;

 protected:
  // A component calls these from its enable and disable steps.
  void StartRaycasting();
  void StopRaycasting() { _seat.Leave(); }

 private:
  Roster<Raycaster>::Seat _seat;
};

}  // namespace vlmr
