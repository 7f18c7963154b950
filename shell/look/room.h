// The museum room behind everything: a wall with a pool of light, a skirting board and a floor.
//
//   AddRoom(camera);           // The floor is a strip along the bottom of the view.
//   AddRoom(wallPanel, 154);   // In UI.
#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vlmr {

class Camera;

class RoomBackdrop final : public Renderer {
 public:
  // Without a camera it fills its object's rectangle.
  explicit RoomBackdrop(Camera* camera = nullptr);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  // From the lower edge to the top of the skirting board, where the view is 720 high.
  float floorHeight = 44;
  // When set, the top of the skirting board is at this world y instead.
  std::optional<float> floorLine;

 private:
  Rect Area() const;

  Handle<Camera> _camera;
  MeshPtr _wall;
};

// Fills the camera's view at every size of the window, behind all that the camera shows.
RoomBackdrop& AddRoom(Camera& camera);
// Fills the parent's rectangle, as its last child so far. The pointer goes through.
RoomBackdrop& AddRoom(SceneObject& parent, float floorHeight);

// The soft shadow under a picture of that size, in world units, centred on the parent. It is a
// child just behind the parent; 100 canvas units count as one world unit.
Renderer& AddHangingShadow(SceneObject& parent, Vec2 size, int sortingOrder = 0);

}  // namespace vlmr
