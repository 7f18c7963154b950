#include "galleries/red_tree/view/tree_picture.h"

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "galleries/red_tree/view/painting_canvas.h"

namespace vlmr::RedTree {
namespace {

// Beyond what is pictured, for the rim of fading colour that smooths the edges of each shape: a
// shape out of view is left out, rim and all.
constexpr int kRimPixels = 2;
// A band costs about as much as drawing its share of the wood once, and a little more.
constexpr int kBands = 8;

// The rows from the first one up.
Bitmap RowsOf(const Bitmap& whole, int first, int count) {
  Bitmap rows({whole.Width(), count});
  const auto width = static_cast<std::size_t>(whole.Width());
  const auto from = whole.Pixels().subspan(first * width, count * width);
  std::copy(from.begin(), from.end(), rows.Pixels().begin());
  return rows;
}

float ToPatchGrid(float pixels) {
  constexpr float kGrid = Texture::kPatchGrid;
  return std::ceil(pixels / kGrid) * kGrid;
}

// The whole pixels of the view that the wood covers, in a size that patches can fill.
Rect AreaOf(const SceneObject& wood, const Camera& camera) {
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
  const auto rim = static_cast<float>(kRimPixels);
  const Rect area =
      Rect::FromMinMax(glm::floor(low - rim), glm::ceil(high + rim)).Intersection(view);
  return {area.x, area.y, ToPatchGrid(area.width), ToPatchGrid(area.height)};
}

}  // namespace

void TreePicture::Stand() { _standing = true; }

void TreePicture::Fell() {
  _standing = false;
  _pictured.reset();
  _taking.reset();
  ShowPicture(false);
  _picture->SetSprite({});
}

void TreePicture::OnCreate() {
  _wood->SetLayer(kWoodLayer);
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
  if (still && now != _pictured) TakeBand(*now);
  ShowPicture(now == _pictured);
}

std::optional<TreePicture::Placement> TreePicture::PlacementNow() const {
  const Camera* screen = _screenCamera.Get();
  if (!_wood || !screen || !screen->IsActiveAndEnabled() || !screen->lens.orthographic) return {};
  const Rect pixels = screen->PixelRect();
  return Placement{screen->WorldToClip(pixels.width / pixels.height), pixels,
                   _wood->LocalToWorld()};
}

// From the bottom up, into a texture that keeps no pixels of its own.
void TreePicture::TakeBand(const Placement& placement) {
  if (!_taking || _taking->placement != placement) {
    const Rect area = AreaOf(*_wood, *_screenCamera);
    const bool seen = area.width > 0 && area.height > 0;
    _taking =
        Progress{placement, area, seen ? std::make_shared<Texture>(Vec2i(area.Size())) : nullptr};
  }
  Progress& picture = *_taking;
  const float height = ToPatchGrid(picture.area.height / kBands);
  const float bottom = height * static_cast<float>(picture.bands++);
  if (picture.texture) {
    const float rows = std::min(height, picture.area.height - bottom);
    const Rect band{picture.area.x, picture.area.y + bottom - kRimPixels, picture.area.width,
                    rows + 2 * kRimPixels};
    picture.texture->Patch({0, static_cast<int>(bottom)},
                           RowsOf(Capture(band), kRimPixels, static_cast<int>(rows)));
  }
  if (bottom + height < picture.area.height) return;
  Hang(picture);
  _pictured = placement;
  _taking.reset();
}

// On the screen's own pixel grid, so that each pixel of the picture covers one of the screen.
Bitmap TreePicture::Capture(const Rect& pixels) const {
  const Camera& screen = *_screenCamera;
  Camera& camera = *_pictureCamera;
  camera.lens = screen.lens;
  camera.lens.orthographicSize *= pixels.height / screen.PixelRect().height;
  camera.Object().SetPosition(screen.ScreenToWorld({pixels.Center(), 0}));
  camera.Object().SetRotation(screen.Object().Rotation());
  return camera.Capture(Vec2i(pixels.Size()), Transparency::Keep);
}

void TreePicture::Hang(const Progress& picture) {
  _picture->SetSprite(Sprite::FromTexture(picture.texture));
  if (!picture.texture) return;
  const Camera& screen = *_screenCamera;
  const float depth = screen.WorldToViewport(_wood->Position()).z;
  Object().SetPosition(screen.ScreenToWorld({picture.area.Center(), depth}));
  Object().SetRotation(screen.Object().Rotation());
  const Vec2 parentScale(Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1));
  const float worldPerPixel = screen.ViewSize(depth).y / screen.PixelRect().height;
  _picture->SetSize(picture.area.Size() * worldPerPixel / parentScale);
}

void TreePicture::ShowPicture(bool show) {
  _picture->SetEnabled(show && _picture->GetSprite());
  if (Camera* screen = _screenCamera.Get()) {
    screen->layers =
        show ? screen->layers & ~MaskOf(kWoodLayer) : screen->layers | MaskOf(kWoodLayer);
  }
}

}  // namespace vlmr::RedTree
