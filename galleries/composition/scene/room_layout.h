// Fits the room to the window: the paintings hang side by side or, in an upright window, one above
// the other.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace vlmr {
class Camera;
class RoomBackdrop;
}  // namespace vlmr

namespace vlmr::CompositionRedBlueYellow {

// Where the level's two paintings hang when the window is upright, and otherwise.
inline constexpr Vec2 kWideTarget{-3, 0}, kTallTarget{-0.45f, 2.75f};
inline constexpr Vec2 kWidePlayer{3, 0}, kTallPlayer{-0.45f, -2.85f};

class RoomLayout final : public Component {
 public:
  RoomLayout(Camera& camera, RoomBackdrop& room);

  // Keeps the object at one of two world positions, for as long as it lives.
  void Pin(SceneObject& object, Vec2 wide, Vec2 tall);
  // Calls back now, and whenever the window has changed.
  void Follow(const Trackable& owner, const std::function<void()>& arrange);

  bool IsTall() const;
  float Width() const;  // Of the view, in world units.

 private:
  void Fit() const;

  Handle<Camera> _camera;
  Handle<RoomBackdrop> _room;
  Signal<> _fitted;
};

// The top of the skirting board.
inline constexpr float kWideFloorLine = -3.62f, kTallFloorLine = -6.55f;

// A canvas in the world, on which the house's widgets have their usual size at 1280 x 720.
inline constexpr float kCanvasUnitsPerWorldUnit = 86;
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name);

}  // namespace vlmr::CompositionRedBlueYellow
