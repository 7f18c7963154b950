/*
 * Sizes and places canvases to fill the screen, and finds what a pointer hits on them. Once a
 * frame, in the layout phase, every canvas is fitted and then the layout is updated; the setters
 * also fit at once. The outermost canvas decides for those nested in it: its mode and camera
 * settle which ray a screen point becomes and whether a hit can count. An overlay has no camera,
 * and there one world unit is one pixel.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"

namespace vlmr {

namespace {

// Hidden canvases stay on the list, because their size is asked for while they are hidden.
struct CanvasList : Trackable {
  CanvasList() { Engine::Current().On(FramePhase::Layout).Connect(*this, &CanvasList::FitAll); }

  void FitAll() {
    canvases.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
    UpdateLayout();
  }

  Roster<Canvas> canvases;
};

Camera* EventCameraOf(const SceneObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas ? canvas->EventCamera() : Camera::Main();
}

Ray RayThrough(const Camera* camera, Vec2 screenPoint) {
  // Without a camera the canvas lies over the screen in pixels, so the ray starts at the pixel and
  // goes straight along z.
  return camera ? camera->ScreenToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
}

// Parents come before their children, and earlier branches before later ones.
bool ComesBefore(const SceneObject& a, const SceneObject& b) {
  if (a.IsWithin(b)) return false;
  if (b.IsWithin(a)) return true;
  // Climbs from a to the branch whose parent also holds b, then from b to that same parent, and
  // compares the two siblings. Separate roots meet at a null parent.
  const SceneObject* left = &a;
  while (left->Parent() && !b.IsWithin(*left->Parent())) left = left->Parent();
  const SceneObject* right = &b;
  while (right->Parent() != left->Parent()) right = right->Parent();
  return left->SiblingIndex() < right->SiblingIndex();
}

}  // namespace

Canvas* Canvas::Of(const SceneObject& object) {
  // Asks upwards first, so that the outermost canvas wins: for a button in a canvas B that lies in
  // a canvas A, this is A.
  Canvas* outer = object.Parent() ? Of(*object.Parent()) : nullptr;
  return outer ? outer : object.Get<Canvas>();
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  FitToScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = camera;
  FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
  _planeDistance = distance;
  FitToScreen();
}

void Canvas::SetReferenceSize(Vec2 size) {
  _referenceSize = size;
  FitToScreen();
}

Camera* Canvas::EventCamera() const {
  const Canvas& root = *Of(Object());
  if (root._mode == CanvasMode::Overlay) return nullptr;
  // Camera mode without a camera gives null, as overlay does; world mode falls back on the main
  // camera.
  return root._camera || root._mode == CanvasMode::Camera ? root._camera.Get() : Camera::Main();
}

void Canvas::FitToScreen() {
  const Canvas& root = *Of(Object());
  const bool onScreen = &root == this && _mode != CanvasMode::World;
  Camera* camera = onScreen ? EventCamera() : nullptr;
  overlay = onScreen && !camera;
  onlyCamera = camera;
  if (!onScreen) {
    _scaleFactor = &root == this ? 1 : root._scaleFactor;
  } else if (camera) {
    const Vec2 pixels = camera->PixelRect().Size();
    const Quat rotation = camera->Object().Rotation();
    Cover(pixels, camera->Object().Position() + rotation * Vec3(0, 0, _planeDistance), rotation,
          camera->ViewSize(_planeDistance).y / pixels.y);
  } else {
    const Vec2 pixels{Service<Display>().Size()};
    Cover(pixels, {pixels * 0.5f, 0}, {}, 1);
  }
}

// Only what differs is written, so that a still canvas keeps its descendants' matrices.
void Canvas::Cover(Vec2 pixels, Vec3 center, const Quat& rotation, float worldUnitsPerPixel) {
  // A screen without an area keeps the last fit, since it would give a scale of 0 to divide by.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  // The smaller ratio lets the whole reference area fit, and the rectangle grows on the other
  // axis: 1000 by 500 on 3000 by 1000 pixels gives a factor of 2 and a size of 1500 by 500.
  _scaleFactor = std::min(pixels.x / _referenceSize.x, pixels.y / _referenceSize.y);
  RectOf(*this).SetSize(pixels / _scaleFactor);

  SceneObject& object = Object();
  Vec3 scale{_scaleFactor * worldUnitsPerPixel};
  if (object.Parent()) scale /= object.Parent()->WorldScale();
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.Position() != center) object.SetPosition(center);
}

std::optional<PointerHit> Canvas::Raycast(Vec2 screenPoint) {
  const Canvas& root = *Of(Object());
  // A nested canvas answers for itself only if it is sorted apart from its root.
  if (&root != this && !overrideSorting) return std::nullopt;
  Camera* camera = EventCamera();
  // An overlay needs none of this. A canvas bound to one camera is not held to the layers which
  // that camera sees.
  const bool seen = camera && camera->IsActiveAndEnabled() &&
                    (root.onlyCamera || camera->Sees(Object().Layer())) &&
                    camera->PixelRect().Contains(screenPoint);
  if (!root.overlay && !seen) return std::nullopt;

  const Ray ray = RayThrough(camera, screenPoint);
  SceneObject* target = FindFrontmostTarget(*this, ray);
  if (!target) return std::nullopt;

  PointerHit hit{.object = target, .camera = camera, .sortingOrder = sortingOrder};
  hit.worldPosition = target->ToWorld({*LocalPointOnRay(*target, ray), 0});
  hit.drawIndex = HierarchyRank();
  if (camera) {
    hit.cameraOrder = static_cast<float>(camera->order);
    // Measured to the canvas, so that canvases in one plane tie whatever was hit on them.
    hit.distance = DistanceToPlane(root.Object(), ray).value_or(0);
  }
  return hit;
}

int Canvas::HierarchyRank() const {
  int rank = 0;
  // Counts the canvases that come earlier in the tree, hidden ones too, so the first has 0.
  Service<CanvasList>().canvases.ForEach(
      [&](const Canvas& other) { rank += ComesBefore(other.Object(), Object()) ? 1 : 0; });
  return rank;
}

void Canvas::OnCreate() {
  Service<CanvasList>().canvases.Join(*this, _seat);
  FitToScreen();
}

void Canvas::OnEnable() {
  FitToScreen();
  StartRaycasting();
}

Canvas& AddCanvas(std::string name, int sortingOrder, CanvasMode mode, SceneObject* parent) {
  SceneObject& object = CreateObject(std::move(name), parent);
  object.SetLayer(kUiLayer);
  // Asked before the canvas is added, or the object would find its own and always seem nested.
  const bool nested = Canvas::Of(object) != nullptr;
  object.Add<RectTransform>().Place(nested ? Stretched() : Centered(kUiReferenceSize));
  auto& canvas = object.Add<Canvas>(mode);
  canvas.sortingOrder = sortingOrder;
  canvas.overrideSorting = nested && sortingOrder != 0;
  canvas.FitToScreen();
  return canvas;
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  return LocalPointOnRay(object, RayThrough(EventCameraOf(object), screenPoint));
}

Vec2 LocalToScreen(const SceneObject& object, Vec2 localPoint) {
  const Vec3 world = object.ToWorld({localPoint, 0});
  const Camera* camera = EventCameraOf(object);
  // Without a camera, world coordinates are already pixels.
  return camera ? camera->WorldToScreen(world) : world;
}

}  // namespace vlmr
