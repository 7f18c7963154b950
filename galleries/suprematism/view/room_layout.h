// Fits the room to the window. The label and the rows flank the canvas, or hang below it when the
// window is upright; the camera stands so that the canvas takes the place between them.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace vlmr {
class Camera;
class Canvas;
class RectTransform;
}  // namespace vlmr

namespace vlmr::ORMSK {

class Easel;

class RoomLayout final : public Component {
 public:
  // The two panels are anchored to the middle of the HUD.
  RoomLayout(Camera& camera, Easel& easel, Canvas& hud, RectTransform& label, RectTransform& rows);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  // These take the HUD's units, from its middle.
  void ArrangeWide(Vec2 hudSize) const;
  void ArrangeUpright(Vec2 hudSize) const;
  void FrameCanvas(float hudHeight, float side, float y) const;

  Handle<Camera> _camera;
  Handle<Easel> _easel;
  Handle<Canvas> _hud;
  Handle<RectTransform> _label, _rows;
  Vec2i _screenSize;
};

}  // namespace vlmr::ORMSK
