/*
 * Turns a list of points into a ribbon of vertex pairs, made afresh at each draw. PlaceStations
 * first puts the points into world space, drops those that nearly coincide and measures the
 * distance along the line. AddStation then works out the joint or end at each station and emits it
 * through AddSection, one pair of vertices per cross-section. Sections must be added in order
 * along the line, since each pair is joined to the one before it.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace vlmr {
namespace {

// Points nearer than this to the last kept station are dropped, so each remaining piece has a
// direction.
constexpr float kShortestStep = 1e-4f;
// A corner whose mitre would be more than twice the width is cut off.
constexpr float kLeastMitreCosine = 0.5f;
// Six steps of 15 degrees, which make seven sections.
constexpr int kRoundCapSteps = 6;

}  // namespace

LineRenderer::LineRenderer(float lineWidth, Color color) : width(lineWidth) { SetColor(color); }

Bounds LineRenderer::LocalBounds() const {
  if (points.empty()) return {};
  const auto local = [this](Vec3 point) { return worldSpace ? Object().ToLocal(point) : point; };
  Bounds bounds{local(points[0]), local(points[0])};
  for (const Vec3& point : points) bounds.Include(local(point));
  // A width in pixels has no fixed size in the scene, so it adds no margin here.
  const Vec3 margin(widthInPixels ? Vec2() : Vec2(width / 2), 0);
  return {bounds.min - margin, bounds.max + margin};
}

void LineRenderer::Draw(DrawList& list) {
  PlaceStations();
  if (_stations.size() < 2) return;
  _ribbon.clear();
  for (std::size_t i = 0; i < _stations.size(); ++i) AddStation(list, i);
  // The stations are already in world space, so the object's own transform must not be applied
  // again.
  list.SetTransform(Mat4());
  list.AddStrip(_ribbon);
}

void LineRenderer::PlaceStations() {
  _stations.clear();
  if (points.empty()) return;
  // A loop visits its first point once more: three points give i = 0 to 3, and the last wraps
  // round to point 0. If the points already return to the start, that extra one is too close and
  // is dropped.
  for (std::size_t i = 0; i < points.size() + (loop ? 1 : 0); ++i) {
    const Vec3 given = points[i % points.size()];
    const Vec3 point = worldSpace ? given : Object().ToWorld(given);
    if (_stations.empty()) {
      _stations.push_back({point, 0});
    } else if (const float step = Distance(point, _stations.back().point); step > kShortestStep) {
      // The step is measured from the last station kept, not from the last point given, so many
      // tiny steps still add up to a new station.
      _stations.push_back({point, _stations.back().distance + step});
    }
  }
}

void LineRenderer::AddStation(const DrawList& list, std::size_t index) {
  const Station& station = _stations[index];
  const std::size_t last = _stations.size() - 1;
  const auto heading = [this](std::size_t from) {
    const Station &a = _stations[from], &b = _stations[from + 1];
    // Distances are running sums, in which a short step can round away: at 4096 a float loses a
    // step of 0.0002. The lower limit keeps this from dividing by zero.
    return (b.point - a.point) / std::max(b.distance - a.distance, kShortestStep);
  };
  // The first and last stations of a loop share one place, so both take the closing piece as `in`
  // and the first piece as `out`, and the ribbon joins up. An open end uses its single piece for
  // both.
  const Vec3 in = heading(index > 0 ? index - 1 : loop ? last - 1 : 0);
  const Vec3 out = heading(index < last ? index : loop ? 0 : last - 1);
  const Vec3 view = list.ViewDirectionAt(station.point);
  const Vec3 leftIn = Normalized(Cross(view, in));
  const Vec3 leftOut = Normalized(Cross(view, out));

  // The total is above zero, as Draw goes on only with two stations or more. With an end factor of
  // 0.5, the width halfway along is 0.75 of the full one.
  const float taper = Lerp(1.0f, endWidthFactor, station.distance / _stations[last].distance);
  const float half = width / 2 * taper * (widthInPixels ? list.PixelSizeAt(station.point) : 1);

  const bool isEnd = !loop && (index == 0 || index == last);
  const Vec3 outwards = (index == 0 ? -out : in) * half;
  const std::array<Vec3, 2>& edges = index == 0 ? startEdges : endEdges;
  if (isEnd && edges != std::array<Vec3, 2>{}) {
    return AddCutEnd(station, edges, index == 0 ? -out : in, leftIn, half);
  }
  if (isEnd && cap == LineCap::Round) {
    for (int step = 0; step <= kRoundCapSteps; ++step) {
      // The start runs from 90 degrees down to 0, from the tip to full width, and the end runs the
      // other way, so that both follow the line's direction.
      const float angle = kPi / 2 * (index == 0 ? kRoundCapSteps - step : step) / kRoundCapSteps;
      AddSection(station.point + outwards * std::sin(angle), leftIn * half * std::cos(angle),
                 station);
    }
    return;
  }

  const Vec3 center = station.point + (isEnd && cap == LineCap::Square ? outwards : Vec3());
  const Vec3 mitre = Normalized(leftIn + leftOut);
  // The cosine is that of half the turn. A right angle gives 0.71 and a mitre 1.41 times as long;
  // at a turn of 120 degrees it reaches 0.5, the limit. On a straight piece it is 1 and the width
  // is unchanged.
  if (const float cosine = Dot(mitre, leftIn); cosine >= kLeastMitreCosine) {
    AddSection(center, mitre * (half / cosine), station);
  } else {
    // Two sections at one centre, square to either piece, leave a flat corner between them.
    AddSection(center, leftIn * half, station);
    AddSection(center, leftOut * half, station);
  }
}

// Each side ends where it crosses the edge that lies furthest back along it; where the two sides
// end on different edges, the end comes to the point at which those meet, which the ribbon reaches
// by a section of no width.
void LineRenderer::AddCutEnd(const Station& station, const std::array<Vec3, 2>& edges,
                             Vec3 outwards, Vec3 left, float half) {
  std::array<Vec3, 2> sides;
  std::array<int, 2> cutBy{-1, -1};
  for (int side = 0; side < 2; ++side) {
    const float across = side == 0 ? half : -half;
    sides[side] = station.point + left * across;
    for (int edge = 0; edge < 2; ++edge) {
      if (edges[edge] == Vec3()) continue;
      // Subtracting the transformed origin removes the object's position, leaving only the
      // direction.
      const Vec3 along = Normalized(
          worldSpace ? edges[edge] : Object().ToWorld(edges[edge]) - Object().ToWorld({}));
      // Nearly along the line, an edge would cut it far back; such an end keeps its cap.
      const float cosine = Dot(along, left);
      if (std::abs(cosine) < kLeastMitreCosine) continue;
      // Dividing by the cosine puts the cut exactly `across` to the side. With a half width of 1
      // and an edge at 45 degrees, it lies 1.41 along the edge. Reversing the edge's direction
      // changes both signs and gives the same point.
      const Vec3 cut = station.point + along * (across / cosine);
      if (cutBy[side] < 0 || Dot(cut - sides[side], outwards) < 0) {
        sides[side] = cut;
        cutBy[side] = edge;
      }
    }
  }
  const bool pointed = cutBy[0] >= 0 && cutBy[1] >= 0 && cutBy[0] != cutBy[1];
  // Compared by address, so `station` must be the element of _stations itself and not a copy.
  const bool first = &station == &_stations.front();
  // The point comes before the cut at the start and after it at the end, which keeps the sections
  // in order.
  if (pointed && first) AddSection(station.point, Vec3(), station);
  AddSection((sides[0] + sides[1]) / 2.0f, (sides[0] - sides[1]) / 2.0f, station);
  if (pointed && !first) AddSection(station.point, Vec3(), station);
}

void LineRenderer::AddSection(Vec3 center, Vec3 halfAcross, const Station& station) {
  const Color color = Lerp(startColor, endColor, station.distance / _stations.back().distance);
  _ribbon.push_back({center + halfAcross, {station.distance, 1}, color});
  _ribbon.push_back({center - halfAcross, {station.distance, 0}, color});
}

}  // namespace vlmr
