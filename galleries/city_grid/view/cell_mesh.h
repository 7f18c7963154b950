// All cells of a level as one mesh of coloured quads, in the level's own space.
#pragma once

#include <vector>

#include "core/geometry/mesh_helpers.h"
#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

class CellMesh {
 public:
  CellMesh() = default;
  // Every cell is clear, and at depth 0.
  explicit CellMesh(const NYCLevelGrid& grid);

  const MeshPtr& GetMesh() const { return _mesh; }
  Color ColorOf(int gridIndex) const;
  void SetColor(int gridIndex, Color color);
  void SetDepth(int gridIndex, float z);
  // Shows new depths, and the cells that have had their first colour. Costs nothing without any.
  void Apply();

 private:
  MeshPtr _mesh;
  QuadArrays _quads;
  // Most of a level is never painted, and is left out of the triangles.
  std::vector<bool> _painted;
  std::vector<int> _triangles;
  bool _reshaped = true;
};

}  // namespace vlmr::DarIrovUved
