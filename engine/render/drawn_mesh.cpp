/*
 * Decides whether what was made of a mesh or ribbon still holds, by comparing its setting and
 * source data with copies taken earlier. On a mismatch the record is emptied and Remember takes
 * new copies: for a mesh after it was made anew, for a ribbon before. Keep then completes a
 * ribbon's record.
 */
#include "engine/render/drawn_mesh.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/render/mesh.h"

namespace vlmr {
namespace {

// Byte for byte, so that a value that is not equal to itself, such as NaN, still counts as kept.
template <typename T>
bool SameBytes(const std::vector<T>& kept, std::type_identity_t<std::span<const T>> now) {
  // An empty vector may have null data, which memcmp must not get even for zero bytes.
  return kept.size() == now.size() &&
         (kept.empty() || std::memcmp(kept.data(), now.data(), kept.size() * sizeof(T)) == 0);
}

// A ribbon that grows is copied in every frame: its room grows the more, the fewer times it must.
template <typename T>
void CopyInto(std::vector<T>& kept, std::span<const T> now) {
  if (kept.capacity() < now.size()) kept.reserve(std::max(now.size(), 2 * kept.capacity()));
  kept.assign(now.begin(), now.end());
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
  // Without a setting IsOf fails until the next Remember, so the old copies can stay.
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
  CopyInto(_clipPlanes, clipPlanes);
  CopyInto(_pairs, pairs);
  _made = false;
  runs.clear();
  vertices.clear();
  indices.clear();
}

void DrawnStrip::AddPolygon(const Surface& surface, std::size_t indices) {
  // Only neighbours merge, which keeps the drawing order: two quads of 6 indices on one surface
  // add 12 to a single run.
  if (runs.empty() || runs.back().surface != surface) runs.push_back({surface});
  runs.back().indices += indices;
}

void DrawnStrip::Keep(std::span<const DeviceVertex> made, std::span<const std::uint32_t> triangles,
                      std::uint32_t first) {
  vertices.assign(made.begin(), made.end());
  indices.resize(triangles.size());
  // Made relative, so that they fit wherever the vertices land in a later frame: with first = 500,
  // index 503 becomes 3.
  std::ranges::transform(triangles, indices.begin(),
                         [first](std::uint32_t index) { return index - first; });
  _made = true;
}

}  // namespace vlmr
