#include "galleries/red_tree/view/tree_picture.h"

#include "engine/scene/engine.h"
#include "galleries/red_tree/view/painting_canvas.h"

namespace vlmr::RedTree {
namespace {

// Around the wood's bounds, for the rim of fading colour that smooths its edges.
constexpr float kRimPixels = 2;

void SetLayerBelow(const SceneObject& object, int layer) {
  for (SceneObject* child : object.Children()) {
    child->SetLayer(layer);
    SetLayerBelow(*child, layer);
  }
}

// The whole pixels of the view that the wood covers.
Rect PixelsOf(const SceneObject& wood, const Camera& camera) {
  const Rect view = camera.PixelRect();
  Vec2 low = view.Max(), high = view.Min();
  for (const Renderer* renderer : wood.GetAllInChildren<Renderer>()) {
    const Bounds bounds = renderer->WorldBounds();
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner = bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2);
      const Vec2 pixel(camera.WorldToScreen(corner));
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
  }
  return Rect::FromMinMax(glm::floor(low - kRimPixels), glm::ceil(high + kRimPixels))
      .Intersection(view);
}

}  // namespace

void TreePicture::Stand() { _standing = true; }

void TreePicture::Fell() {
  _standing = false;
  _pictured.reset();
  ShowPicture(false);
  _picture->SetSprite({});
}

void TreePicture::OnCreate() {
  _screenCamera->layers &= ~MaskOf(kWoodLayer);
  Object().SetLayer(kWoodPictureLayer);
  _picture = Object().Add<SpriteRenderer>();
  _picture->SetSortingOrder(kBranches);
  _picture->SetEnabled(false);
  auto& camera = CreateInactiveObject("TreePictureCamera", &Object()).Add<Camera>();
  camera.layers = MaskOf(kWoodLayer);
  camera.background = kClear;
  _pictureCamera = camera;
  Engine::Current().On(FramePhase::Layout).Connect(*this, &TreePicture::BeforeDrawing);
}

void TreePicture::BeforeDrawing() {
  const std::optional<Placement> now = PlacementNow();
  const bool still = now == _lastFrame;
  _lastFrame = now;
  if (!_standing || !now || !IsActiveAndEnabled()) return ShowPicture(false);
  if (still && now != _pictured) {
    TakePicture();
    _pictured = now;
  }
  ShowPicture(now == _pictured);
}

std::optional<TreePicture::Placement> TreePicture::PlacementNow() const {
  const Camera* screen = _screenCamera.Get();
  if (!_wood || !screen || !screen->IsActiveAndEnabled() || !screen->lens.orthographic) return {};
  const Rect pixels = screen->PixelRect();
  return Placement{screen->WorldToClip(pixels.width / pixels.height), pixels,
                   _wood->LocalToWorld()};
}

// On the screen's own pixel grid, so that each pixel of the picture covers one of the screen.
void TreePicture::TakePicture() {
  ShowPicture(true);  // Its camera sees the wood on the wood's own layer only.
  const Camera& screen = *_screenCamera;
  const Rect area = PixelsOf(*_wood, screen);
  if (area.width < 1 || area.height < 1) return _picture->SetSprite({});

  const float worldPerPixel = 2 * screen.lens.orthographicSize / screen.PixelRect().height;
  Camera& camera = *_pictureCamera;
  camera.lens = screen.lens;
  camera.lens.orthographicSize = area.height / 2 * worldPerPixel;
  camera.Object().SetPosition(screen.ScreenToWorld({area.Center(), 0}));
  camera.Object().SetRotation(screen.Object().Rotation());
  _picture->SetSprite(Sprite::FromBitmap(camera.Capture(Vec2i(area.Size()), Transparency::Keep)));

  const float depth = screen.WorldToViewport(_wood->Position()).z;
  Object().SetPosition(screen.ScreenToWorld({area.Center(), depth}));
  Object().SetRotation(screen.Object().Rotation());
  const Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
  _picture->SetSize(area.Size() * worldPerPixel / Vec2(parentScale));
}

// The wood's layer hides it from the screen alone.
void TreePicture::ShowPicture(bool show) {
  _picture->SetEnabled(show && _picture->GetSprite());
  if (show == _showsPicture) return;
  _showsPicture = show;
  if (_wood) SetLayerBelow(*_wood, show ? kWoodLayer : kTreeLayer);
}

}  // namespace vlmr::RedTree
