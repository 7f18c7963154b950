#include "engine/render/drawn_mesh.h"

#include <cstring>

#include "engine/render/mesh.h"

namespace vlmr {
namespace {

// Byte for byte, so that a value that is not equal to itself, such as NaN, still counts as kept.
template <typename T>
bool SameBytes(const std::vector<T>& kept, const std::vector<T>& now) {
  return kept.size() == now.size() &&
         (kept.empty() || std::memcmp(kept.data(), now.data(), kept.size() * sizeof(T)) == 0);
}

}  // namespace

bool DrawnMesh::IsOf(const Setting& setting, const Mesh& mesh, int subMesh) const {
  return _setting == setting && SameBytes(_positions, mesh.Vertices()) &&
         SameBytes(_triangles, mesh.Triangles(subMesh)) && SameBytes(_uvs, mesh.uvs) &&
         SameBytes(_colors, mesh.colors);
}

void DrawnMesh::Remember(const Setting& setting, const Mesh& mesh, int subMesh) {
  _setting = setting;
  _positions = mesh.Vertices();
  _triangles = mesh.Triangles(subMesh);
  _uvs = mesh.uvs;
  _colors = mesh.colors;
}

void DrawnMesh::Forget() {
  _setting.reset();
  vertices.clear();
  indices.clear();
  rims.clear();
}

}  // namespace vlmr
