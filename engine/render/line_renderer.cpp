#include "engine/render/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

constexpr float kShortestStep = 1e-4f;
// A corner whose mitre would be more than twice the width is cut off.
constexpr float kLeastMitreCosine = 0.5f;
constexpr int kRoundCapSteps = 6;

}  // namespace

LineRenderer::LineRenderer(float lineWidth, Color color) : width(lineWidth) { SetColor(color); }

Bounds LineRenderer::LocalBounds() const {
  if (points.empty()) return {};
  const auto local = [this](Vec3 point) { return worldSpace ? Object().ToLocal(point) : point; };
  Bounds bounds{local(points[0]), local(points[0])};
  for (const Vec3& point : points) bounds.Include(local(point));
  const Vec3 margin(widthInPixels ? Vec2() : Vec2(width / 2), 0);
  return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::Draw(DrawList& list) {
  PlaceStations();
  if (_stations.size() < 2) return;
  _ribbon.clear();
  for (std::size_t i = 0; i < _stations.size(); ++i) AddStation(list, i);
  list.SetTransform(Mat4());
  list.AddStrip(_ribbon);
}

void LineRenderer::PlaceStations() {
  _stations.clear();
  if (points.empty()) return;
  for (std::size_t i = 0; i < points.size() + (loop ? 1 : 0); ++i) {
    const Vec3 given = points[i % points.size()];
    const Vec3 point = worldSpace ? given : Object().ToWorld(given);
    if (_stations.empty()) {
      _stations.push_back({point, 0});
    } else if (const float step = Distance(point, _stations.back().point); step > kShortestStep) {
      _stations.push_back({point, _stations.back().distance + step});
    }
  }
}

void LineRenderer::AddStation(const DrawList& list, std::size_t index) {
  const Station& station = _stations[index];
  const std::size_t last = _stations.size() - 1;
  const auto heading = [this](std::size_t from) {
    const Station &a = _stations[from], &b = _stations[from + 1];
    return (b.point - a.point) / std::max(b.distance - a.distance, kShortestStep);
  };
  const Vec3 in = heading(index > 0 ? index - 1 : loop ? last - 1 : 0);
  const Vec3 out = heading(index < last ? index : loop ? 0 : last - 1);
  const Vec3 view = list.ViewDirectionAt(station.point);
  const Vec3 leftIn = Normalized(Cross(view, in));
  const Vec3 leftOut = Normalized(Cross(view, out));

  const float taper = Lerp(1.0f, endWidthFactor, station.distance / _stations[last].distance);
  const float half = width / 2 * taper * (widthInPixels ? list.PixelSizeAt(station.point) : 1);

  const bool isEnd = !loop && (index == 0 || index == last);
  const Vec3 outwards = (index == 0 ? -out : in) * half;
  if (isEnd && cap == LineCap::Round) {
    for (int step = 0; step <= kRoundCapSteps; ++step) {
      const float angle = kPi / 2 * (index == 0 ? kRoundCapSteps - step : step) / kRoundCapSteps;
      AddSection(station.point + outwards * std::sin(angle), leftIn * half * std::cos(angle),
                 station);
    }
    return;
  }

  const Vec3 center = station.point + (isEnd && cap == LineCap::Square ? outwards : Vec3());
  const Vec3 mitre = Normalized(leftIn + leftOut);
  if (const float cosine = Dot(mitre, leftIn); cosine >= kLeastMitreCosine) {
    AddSection(center, mitre * (half / cosine), station);
  } else {
    AddSection(center, leftIn * half, station);
    AddSection(center, leftOut * half, station);
  }
}

void LineRenderer::AddSection(Vec3 center, Vec3 halfAcross, const Station& station) {
  const Color color = Lerp(startColor, endColor, station.distance / _stations.back().distance);
  _ribbon.push_back({center + halfAcross, {station.distance, 1}, color});
  _ribbon.push_back({center - halfAcross, {station.distance, 0}, color});
}

}  // namespace vlmr
