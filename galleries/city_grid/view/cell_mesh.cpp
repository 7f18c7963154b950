/*
 * Builds a quad for every cell up front, but gives the mesh only the triangles of cells that have
 * once had a visible colour. Colours are written straight into the mesh, while depths and new
 * triangles wait for Apply.
 */
#include "galleries/city_grid/view/cell_mesh.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr std::ptrdiff_t kVerticesPerCell = 4, kIndicesPerCell = 6;

}  // namespace

CellMesh::CellMesh(const NYCLevelGrid& grid)
    : _quads(grid.NrOfCells()), _painted(grid.NrOfCells()) {
  const Vec2 size = grid.CellSize();
  for (int index = 0; index < grid.NrOfCells(); ++index) {
    const Vec3 center(grid.GetLocalPos(grid.GetCell(index)), 0);
    MeshHelpers::FillQuad(size.x, size.y, true, center, _quads, index);
  }
  _mesh = Mesh::Create();
  _mesh->colors.assign(_quads.vertices.size(), kClear);
}

Color CellMesh::ColorOf(int gridIndex) const {
  return _mesh->colors.at(kVerticesPerCell * gridIndex);
}

void CellMesh::SetColor(int gridIndex, Color color) {
  // Cell 3 owns vertices 12 to 15 and, further down, indices 18 to 23.
  std::fill_n(_mesh->colors.begin() + kVerticesPerCell * gridIndex, kVerticesPerCell, color);
  // A cell joins the triangles once and stays in them, even if it turns clear again.
  if (color.a == 0 || _painted[gridIndex]) return;
  _painted[gridIndex] = _reshaped = true;
  const auto first = _quads.triangles.begin() + kIndicesPerCell * gridIndex;
  _triangles.insert(_triangles.end(), first, first + kIndicesPerCell);
}

void CellMesh::SetDepth(int gridIndex, float z) {
  for (int corner = 0; corner < kVerticesPerCell; ++corner) {
    // The exchange has to run for each corner, and it does, since |= does not short-circuit as ||
    // would.
    _reshaped |= std::exchange(_quads.vertices.at(kVerticesPerCell * gridIndex + corner).z, z) != z;
  }
}

void CellMesh::Apply() {
  if (!std::exchange(_reshaped, false)) return;
  _mesh->SetVertices(_quads.vertices);
  _mesh->SetTriangles(_triangles);
}

}  // namespace vlmr::DarIrovUved
