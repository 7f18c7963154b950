// Draws a line through points, as a ribbon that faces the viewer. Its texture coordinates are the
// distance along it in world units, and 0 to 1 across it.
//
//   auto& line = object.Add<LineRenderer>(0.1f, palette::kInk);
//   line.points = {{0, 0, 0}, {2, 1, 0}};
#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace vlmr {

enum class LineCap { Butt, Square, Round };

class LineRenderer : public Renderer {
 public:
  explicit LineRenderer(float lineWidth = 1, Color color = kWhite);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  std::vector<Vec3> points;
  bool worldSpace = false;  // Otherwise the points are in the object's own space.
  bool loop = false;
  // In world units, which the object's scale does not change, or in screen pixels.
  float width;
  bool widthInPixels = false;
  float endWidthFactor = 1;  // The width at the last point, as a share of that at the first.
  Color startColor = kWhite;
  Color endColor = kWhite;
  LineCap cap = LineCap::Butt;
  // The directions of the edges that each end meets, in the points' space, such as a frame's
  // slanted edge: the end is cut along one, or to the point where two meet. Zero leaves it to the
  // cap.
  std::array<Vec3, 2> startEdges{}, endEdges{};

 private:
  struct Station {
    Vec3 point;
    float distance;
  };

  void PlaceStations();
  void AddStation(const DrawList& list, std::size_t index);
  void AddSection(Vec3 center, Vec3 halfAcross, const Station& station);
  void AddCutEnd(const Station& station, const std::array<Vec3, 2>& edges, Vec3 outwards, Vec3 left,
                 float half);

  // Kept between frames only for their capacity.
  std::vector<Station> _stations;
  std::vector<Vertex> _ribbon;
};

}  // namespace vlmr
