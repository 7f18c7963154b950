#include "galleries/red_tree/view/wood_layout.h"

#include <array>
#include <limits>

#include "galleries/red_tree/view/branch_renderer.h"

namespace vlmr::RedTree {
namespace {

// Where points of the world fall on the screen, as Camera::WorldToScreen has them for an
// orthographic camera, without asking the camera anew for each of the thousands of points.
class ScreenPlace {
 public:
  explicit ScreenPlace(const Camera& camera)
      : _pixels(camera.PixelRect()),
        _turnBack(Inverse(camera.Object().Rotation())),
        _position(camera.Object().Position()),
        _viewSize(camera.ViewSize(0)),
        _reach(Length(_viewSize) + std::abs(camera.lens.farClip)) {}

  Vec2 operator()(Vec3 world) const {
    const Vec3 seen = _turnBack * (world - _position);
    const Vec2 viewport = Vec2(seen) / _viewSize + 0.5f;
    return _pixels.Min() + viewport * _pixels.Size();
  }
  const Rect& View() const { return _pixels; }

  // The corners of what of these bounds lies within a cube around all that the camera sees, so
  // that bounds that reach as far as a float holds still fall on the screen as numbers.
  bool IsInReach(const Bounds& bounds) const {
    return glm::all(glm::greaterThanEqual(bounds.min, _position - _reach)) &&
           glm::all(glm::lessThanEqual(bounds.max, _position + _reach));
  }
  std::array<Vec3, 8> CornersInReach(const Bounds& bounds) const {
    const Vec3 least = glm::clamp(bounds.min, _position - _reach, _position + _reach);
    const Vec3 most = glm::clamp(bounds.max, _position - _reach, _position + _reach);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
      corners[i] = {i & 1 ? most.x : least.x, i & 2 ? most.y : least.y, i & 4 ? most.z : least.z};
    }
    return corners;
  }

 private:
  Rect _pixels;
  Quat _turnBack;
  Vec3 _position;
  Vec2 _viewSize;
  float _reach;
};

float ToRuns(float pixels) {
  const auto run = static_cast<float>(WoodLayout::kRun);
  return std::ceil(pixels / run) * run;
}

}  // namespace

WoodLayout::WoodLayout(const SceneObject& wood, const Camera& screen) {
  const ScreenPlace place(screen);
  const Rect view = place.View();
  Vec2 low = view.Max(), high = view.Min();
  for (const Renderer* renderer : wood.GetAllInChildren<Renderer>()) {
    const Bounds bounds = renderer->WorldBounds();
    _reachesFar |= !place.IsInReach(bounds);
    for (const Vec3& corner : place.CornersInReach(bounds)) {
      const Vec2 pixel = place(corner);
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
  }
  const auto rim = static_cast<float>(kRimPixels);
  const Rect area =
      Rect::FromMinMax(glm::floor(low - rim), glm::ceil(high + rim)).Intersection(view);
  _area = {area.x, area.y, ToRuns(area.width), ToRuns(area.height)};
  if (_area.width > 0 && _area.height > 0) Count(wood, screen);
}

// A branch counts each of its segments where it begins; any other renderer counts as one.
void WoodLayout::Count(const SceneObject& wood, const Camera& screen) {
  const ScreenPlace place(screen);
  const auto rowOf = [&](Vec3 world) { return place(world).y - _area.y; };
  _segments.assign(static_cast<std::size_t>(Rows() / kRun), 0);
  const auto count = [&](float row) {
    if (row >= 0 && row < _area.height) ++_segments[static_cast<std::size_t>(row) / kRun];
  };
  for (const Renderer* renderer : wood.GetAllInChildren<Renderer>()) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const Vec3& corner : place.CornersInReach(renderer->WorldBounds())) {
      low = std::min(low, rowOf(corner));
      high = std::max(high, rowOf(corner));
    }
    _reaches.push_back({renderer->Object(), FloorToInt(low), FloorToInt(high)});
    const auto* branch = dynamic_cast<const BranchRenderer*>(renderer);
    if (!branch) {
      count(low);
      continue;
    }
    const Mat4 toWorld = branch->Object().LocalToWorld();
    const std::span<const Vertex> ribbon = branch->Ribbon();
    for (std::size_t i = 0; i + 2 < ribbon.size(); i += 2) {
      count(rowOf(Vec3(toWorld * Vec4(ribbon[i].position, 1))));
    }
  }
}

int WoodLayout::RowsFrom(int bottom, int mostRows, int mostSegments) const {
  int rows = 0, segments = 0;
  for (auto run = static_cast<std::size_t>(bottom / kRun);
       run < _segments.size() && rows < mostRows; ++run, rows += kRun) {
    segments += _segments[run];
    if (rows > 0 && segments > mostSegments) break;
  }
  return std::max(rows, kRun);
}

}  // namespace vlmr::RedTree
