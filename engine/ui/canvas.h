// The root of a piece of UI: it draws what hangs below it in hierarchy order and offers it to the
// pointer. On the screen its rectangle is never smaller than 1280 x 720 units; one side grows with
// the window's shape, so anchor things to the edges. A disabled canvas hides all that is below it.
//
//   SceneObject& hud = AddCanvas("Hud", /*sortingOrder=*/10).Object();
//   AddImage(hud, "Bar", Docked(Edge::Top, 96), palette::kInk);
#pragma once

#include <optional>
#include <string>

#include "engine/input/raycaster.h"
#include "engine/render/draw_group.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

inline constexpr int kUiLayer = 5;
inline constexpr Vec2 kUiReferenceSize{1280, 720};

enum class CanvasMode {
  Overlay,  // Over everything; world x and y are screen pixels.
  Camera,   // Fills its camera's view, among that camera's objects. An overlay while it has none.
  World,    // An object like any other, whose place and size are the scene's to set.
};

// A canvas below another is a plain part of that one, which can be hidden or sorted by itself.
class Canvas final : public DrawGroup, public Raycaster {
 public:
  explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : _mode(mode) {}

  // The outermost canvas that the object is on, if any.
  static Canvas* Of(const SceneObject& object);

  CanvasMode Mode() const { return _mode; }
  void SetMode(CanvasMode mode);
  // An overlay keeps these without using them. A world canvas needs a camera only for the pointer,
  // and takes the main one when it has none.
  Camera* WorldCamera() const { return _camera.Get(); }
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);

  // The area that always fits on the screen.
  void SetReferenceSize(Vec2 size);
  // Screen pixels per unit; 1 in the world.
  float ScaleFactor() const { return _scaleFactor; }
  // The camera that it is seen through; none for an overlay.
  Camera* EventCamera() const;
  // Follows the screen and the camera now. Every frame does so before layout.
  void FitToScreen();

  std::optional<PointerHit> Raycast(Vec2 screenPoint) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopRaycasting(); }
  void OnDestroy() override { _seat.Leave(); }

 private:
  void Cover(Vec2 pixels, Vec3 center, const Quat& rotation, float worldUnitsPerPixel);
  int HierarchyRank() const;

  CanvasMode _mode;
  Handle<Camera> _camera;
  float _planeDistance = 5;
  Vec2 _referenceSize = kUiReferenceSize;
  float _scaleFactor = 1;
  Roster<Canvas>::Seat _seat;
};

// A new object on the UI layer with a canvas: a root of the scene, or the parent's last child.
Canvas& AddCanvas(std::string name, int sortingOrder = 0, CanvasMode mode = CanvasMode::Overlay,
                  SceneObject* parent = nullptr);

// Between screen pixels and the own space of an object on a canvas. There is no local point when
// the object is seen edge-on or scaled to nothing.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
Vec2 LocalToScreen(const SceneObject& object, Vec2 localPoint);

}  // namespace vlmr
