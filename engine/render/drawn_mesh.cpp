#include "engine/render/drawn_mesh.h"

#include <cstring>
#include <type_traits>

#include "engine/render/mesh.h"

namespace vlmr {
namespace {

// Byte for byte, so that a value that is not equal to itself, such as NaN, still counts as kept.
template <typename T>
bool SameBytes(const std::vector<T>& kept, std::type_identity_t<std::span<const T>> now) {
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

bool DrawnStrip::IsOf(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
                      std::span<const Vertex> pairs) const {
  return _setting == setting && SameBytes(_clipPlanes, clipPlanes) && SameBytes(_pairs, pairs);
}

void DrawnStrip::Remember(const DrawnMesh::Setting& setting, std::span<const Vec3> clipPlanes,
                          std::span<const Vertex> pairs) {
  _setting = setting;
  _clipPlanes.assign(clipPlanes.begin(), clipPlanes.end());
  _pairs.assign(pairs.begin(), pairs.end());
}

void DrawnStrip::Forget() {
  _setting.reset();
  runs.clear();
  vertices.clear();
  indices.clear();
}

void DrawnStrip::Add(const Surface& surface, std::span<const DeviceVertex> polygon,
                     std::span<const std::uint32_t> triangles, std::uint32_t first) {
  if (runs.empty() || runs.back().surface != surface) runs.push_back({surface});
  runs.back().indices += triangles.size();
  const auto start = static_cast<std::uint32_t>(vertices.size());
  for (const std::uint32_t index : triangles) indices.push_back(start + index - first);
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
}

}  // namespace vlmr
