// One coloured, convex piece of a painting.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace vlmr {
class Mesh;
}

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPlane {
 public:
  // The cell size of the owning painting turns grid points into local positions.
  explicit CompRGBPlane(Vec2 cellSize) : _cellSize(cellSize) {}

  // The corners, in no particular order.
  const std::vector<Vec2i>& PlanePoints() const { return _planePoints; }
  void AddPoint(Vec2i point) { _planePoints.push_back(point); }
  void AddPoint(int x, int y) { AddPoint({x, y}); }
  std::vector<Vec2> GetVerticesLocal() const;
  Rect GetLocalBounds() const;

  // Brings the four operations below up to date with the corners.
  void RecreateMesh();
  Vec2 LocalCenterPos() const { return _localCenterPos; }
  // The corners in order around the plane, measured from its centre.
  const std::vector<Vec2>& Outline() const;
  // Triangulated when first asked for, since most planes exist only inside the generator.
  std::shared_ptr<Mesh> GetMesh() const;
  // The lower and left edges are inside.
  bool ContainsPoint(Vec2 point) const;

  // The same corners, whatever the colours.
  bool operator==(const CompRGBPlane& other) const;

  int materialIndex = 0;  // Into GameColors.

 private:
  struct Shape {
    std::vector<Vec2> outline;
    std::shared_ptr<Mesh> mesh;
  };

  std::vector<Vec2i> _planePoints;
  Vec2 _cellSize;
  Vec2 _localCenterPos;
  std::shared_ptr<Shape> _shape;  // Shared by copies.
};

}  // namespace vlmr::CompositionRedBlueYellow
