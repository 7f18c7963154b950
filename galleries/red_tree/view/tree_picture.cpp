#include "galleries/red_tree/view/tree_picture.h"

#include <algorithm>
#include <utility>

#include "engine/scene/engine.h"
#include "galleries/red_tree/view/painting_canvas.h"

namespace vlmr::RedTree {
namespace {

// Beyond what is pictured, for the rim of fading colour that smooths the edges of each shape: a
// shape out of view is left out, rim and all.
constexpr int kRimPixels = WoodLayout::kRimPixels;
// A band costs about as much as drawing its share of the wood once, and a little more. It takes an
// eighth of the picture at most, and fewer rows where the wood is dense: a frame that takes one
// still draws the whole wood on the screen, so it has room for a few thousand triangles more.
constexpr int kBands = 8;
constexpr int kMostSegmentsInABand = 400;

// The rows from the first one up.
Bitmap RowsOf(const Bitmap& whole, int first, int count) {
  Bitmap rows({whole.Width(), count});
  const auto width = static_cast<std::size_t>(whole.Width());
  const auto from = whole.Pixels().subspan(first * width, count * width);
  std::copy(from.begin(), from.end(), rows.Pixels().begin());
  return rows;
}

// Wood that a capture leaves out, until it goes.
struct SetAside {
  SetAside() = default;
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;
  ~SetAside() {
    for (SceneObject* object : objects) object->SetLayer(kWoodLayer);
  }

  std::vector<SceneObject*> objects;
};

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

// From the bottom up, into a texture that keeps no pixels of its own. Finding where the wood lies
// takes a frame of its own.
void TreePicture::TakeBand(const Placement& placement) {
  if (!_taking || _taking->placement != placement) {
    _taking.emplace(placement, WoodLayout(*_wood, *_screenCamera));
    const Rect& area = _taking->wood.Area();
    if (area.width > 0 && area.height > 0) {
      _taking->texture = std::make_shared<Texture>(Vec2i(area.Size()));
    }
    return;
  }
  Progress& picture = *_taking;
  const WoodLayout& wood = picture.wood;
  if (picture.texture) {
    constexpr int kRun = WoodLayout::kRun;
    const int most = (wood.Rows() + kBands * kRun - 1) / (kBands * kRun) * kRun;
    const int rows = wood.RowsFrom(picture.rows, most, kMostSegmentsInABand);
    const int bottom = std::exchange(picture.rows, std::min(picture.rows + rows, wood.Rows()));
    picture.texture->Patch({0, bottom}, RowsOf(CaptureBand(wood, bottom, picture.rows - bottom),
                                               kRimPixels, picture.rows - bottom));
  } else {
    picture.rows = wood.Rows();
  }
  if (picture.rows < wood.Rows()) return;
  Hang(picture);
  _pictured = placement;
  _taking.reset();
}

// With its rim. What reaches no row of it is set aside meanwhile, since drawing it would only find
// that it lies out of view.
Bitmap TreePicture::CaptureBand(const WoodLayout& wood, int bottom, int rows) const {
  const int low = bottom - kRimPixels - 1, high = bottom + rows + kRimPixels;
  SetAside aside;
  for (const WoodLayout::Reach& reach : wood.Reaches()) {
    SceneObject* object = reach.object.Get();
    if (!object || object->Layer() != kWoodLayer || (reach.high >= low && reach.low <= high)) {
      continue;
    }
    object->SetLayer(kWoodAsideLayer);
    aside.objects.push_back(object);
  }
  const Rect& area = wood.Area();
  return Capture({area.x, area.y + static_cast<float>(bottom - kRimPixels), area.width,
                  static_cast<float>(rows + 2 * kRimPixels)},
                 wood.ReachesFar());
}

// On the screen's own pixel grid, so that each pixel of the picture covers one of the screen. Wood
// that reaches far is seen through the screen's own projection: a band seen closer up would carry
// its far corners beyond what a float holds, or lose them to rounding.
Bitmap TreePicture::Capture(const Rect& pixels, bool far) const {
  const Camera& screen = *_screenCamera;
  Camera& camera = *_pictureCamera;
  camera.lens = screen.lens;
  camera.Object().SetRotation(screen.Object().Rotation());
  if (far) {
    camera.viewport = screen.viewport;
    camera.Object().SetPosition(screen.Object().Position());
    return camera.CapturePart(pixels, Transparency::Keep);
  }
  camera.lens.orthographicSize *= pixels.height / screen.PixelRect().height;
  camera.Object().SetPosition(screen.ScreenToWorld({pixels.Center(), 0}));
  return camera.Capture(Vec2i(pixels.Size()), Transparency::Keep);
}

void TreePicture::Hang(const Progress& picture) {
  _picture->SetSprite(Sprite::FromTexture(picture.texture));
  if (!picture.texture) return;
  const Rect& area = picture.wood.Area();
  const Camera& screen = *_screenCamera;
  const float depth = screen.WorldToViewport(_wood->Position()).z;
  Object().SetPosition(screen.ScreenToWorld({area.Center(), depth}));
  Object().SetRotation(screen.Object().Rotation());
  const Vec2 parentScale(Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1));
  const float worldPerPixel = screen.ViewSize(depth).y / screen.PixelRect().height;
  _picture->SetSize(area.Size() * worldPerPixel / parentScale);
}

void TreePicture::ShowPicture(bool show) {
  _picture->SetEnabled(show && _picture->GetSprite());
  if (Camera* screen = _screenCamera.Get()) {
    screen->layers =
        show ? screen->layers & ~MaskOf(kWoodLayer) : screen->layers | MaskOf(kWoodLayer);
  }
}

}  // namespace vlmr::RedTree
