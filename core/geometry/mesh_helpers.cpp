/*
 * Builds flat meshes from corner positions and fixed index patterns, and reads the mesh of an
 * existing object to shape a collider. An index pattern fits only corners listed in its own order:
 * round the outline for trapezoids and rectangles, in a zigzag for FillQuad. Where texture
 * coordinates are planar, they are taken from the positions once the mesh exists.
 */
#include "core/geometry/mesh_helpers.h"

#include <array>

#include "core/helpers/extensions.h"
#include "core/helpers/hv_random.h"
#include "engine/input/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

MeshPtr QuadArrays::ToMesh() const {
  MeshPtr mesh = Mesh::Create(vertices, triangles);
  mesh->uvs = uvs;
  return mesh;
}

namespace MeshHelpers {
namespace {

// For corners in the order lower left, lower right, upper right, upper left.
constexpr std::array kFrontFace{0, 3, 1, 3, 2, 1};
// The same two triangles with their corners in reverse order, so that they face the other way.
constexpr std::array kBackFace{1, 3, 0, 1, 2, 3};

std::vector<Vec3> TrapezoidCorners(float a, float b, float height) {
  const float y = height / 2;
  return {{-a / 2, -y, 0}, {a / 2, -y, 0}, {b / 2, y, 0}, {-b / 2, y, 0}};
}

MeshPtr CreatePlanarMapped(std::vector<Vec3> vertices, std::vector<int> triangles) {
  MeshPtr mesh = Mesh::Create(std::move(vertices), std::move(triangles));
  // The vertices have been moved from by now, so they are read back from the mesh.
  mesh->uvs = Extensions::ToVector2List(mesh->Vertices());
  return mesh;
}

MeshPtr CreateDoubleSided(std::vector<Vec3> corners) {
  MeshPtr mesh = CreatePlanarMapped(std::move(corners), {kFrontFace.begin(), kFrontFace.end()});
  mesh->SetTriangles({kBackFace.begin(), kBackFace.end()}, 1);
  return mesh;
}

MeshPtr CreateQuadFromCorner(float width, float height) {
  QuadArrays arrays(1);
  FillQuad(width, height, false, {}, arrays, 0);
  return arrays.ToMesh();
}

}  // namespace

MeshPtr CreateQuad(float width, float height, bool centerOrigin, std::optional<Color> color) {
  MeshPtr mesh =
      centerOrigin ? CreateTrapezoid(width, width, height) : CreateQuadFromCorner(width, height);
  // The two kinds of quad order their corners differently, which one colour for all four makes
  // irrelevant.
  if (color) mesh->colors.assign(4, *color);
  return mesh;
}

SceneObject& CreateQuadGO(float width, float height, bool centerOrigin, std::optional<Color> color,
                          MaterialPtr material) {
  SceneObject& object = CreateObject("Sol");
  object.Add<MeshRenderer>(CreateQuad(width, height, centerOrigin, color), std::move(material));
  return object;
}

// Quad 2, for example, fills vertices 8 to 11 and indices 12 to 17. The arrays must already be
// large enough: at() throws for a quad beyond them.
void FillQuad(float width, float height, bool centerOrigin, Vec3 origin, QuadArrays& arrays,
              int quad) {
  const Vec2 size(width, height);
  const Vec2 min = centerOrigin ? Vec2(origin) - size / 2.0f : Vec2(origin);
  const Vec2 max = Vec2(origin) + (centerOrigin ? size / 2.0f : size);
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner % 2 == 1, upper = corner >= 2;
    arrays.vertices.at(4 * quad + corner) = {right ? max.x : min.x, upper ? max.y : min.y,
                                             origin.z};
    arrays.uvs.at(4 * quad + corner) = {right, upper};
  }
  int index = 6 * quad;
  for (const int corner : {0, 2, 1, 2, 3, 1}) arrays.triangles.at(index++) = 4 * quad + corner;
}

MeshPtr CreateTrapezoid(float a, float b, float height) {
  MeshPtr mesh =
      Mesh::Create(TrapezoidCorners(a, b, height), {kFrontFace.begin(), kFrontFace.end()});
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return mesh;
}

MeshPtr CreateDoubleSidedTrapezoid(float a, float b, float height) {
  return CreateDoubleSided(TrapezoidCorners(a, b, height));
}

// The rim starts at the top and runs clockwise; the triangles fan out from its first vertex,
// without one in the centre. With 48 segments there are 48 vertices and 46 triangles; fewer than
// three vertices give no triangles.
MeshPtr CreateCircle(float radius, float segments) {
  std::vector<Vec3> rim;
  std::vector<int> fan;
  for (int i = 0; static_cast<float>(i) < segments; ++i) {
    const float radians = static_cast<float>(i) * 6.2831855f / segments;
    rim.emplace_back(std::sin(radians) * radius, std::cos(radians) * radius, 0);
    if (i >= 2) fan.insert(fan.end(), {0, i - 1, i});
  }
  return CreatePlanarMapped(std::move(rim), std::move(fan));
}

MeshPtr Create4PointPolygonWithinRect(Random& random, const Rect& rect, Vec2 cornerOffsetMinMax,
                                      int nrOfPointsToOffset) {
  std::array<bool, 4> moves{};
  // The clamp keeps the fill inside the array of four.
  std::fill_n(moves.begin(), Clamp(nrOfPointsToOffset, 0, 4), true);
  HVRandom::Shuffle(random, moves);

  // In the order of TrapezoidCorners. With offsets 1 and 2, the lower left corner of a 10 by 10
  // rectangle moves from (-5, -5) to (-4, -3).
  const std::array<Vec2, 4> inwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<Vec3> corners = TrapezoidCorners(rect.width, rect.width, rect.height);
  for (int i = 0; i < 4; ++i) {
    const float dx = HVRandom::RangeMinMax(random, cornerOffsetMinMax);
    const float dy = HVRandom::RangeMinMax(random, cornerOffsetMinMax);
    if (moves[i]) corners[i] += Vec3(inwards[i] * Vec2(dx, dy), 0);
  }
  return CreateDoubleSided(std::move(corners));
}

MeshPtr CreateMeshFromRects(std::span<const Rect> rects, Vec2 uvCenter) {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  for (const Rect& rect : rects) {
    // Indices count from the start of the mesh, so the second rectangle's begin at 4.
    const int first = static_cast<int>(vertices.size());
    for (const int corner : kFrontFace) triangles.push_back(first + corner);
    const Vec2 min = rect.Min(), max = rect.Max();
    vertices.insert(vertices.end(), {{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}});
  }
  MeshPtr mesh = CreatePlanarMapped(std::move(vertices), std::move(triangles));
  for (Vec2& uv : mesh->uvs) uv -= uvCenter;
  return mesh;
}

MeshPtr GetMesh(const SceneObject& object) {
  const auto* renderer = object.GetInChildren<MeshRenderer>();
  return renderer ? renderer->GetMesh() : nullptr;
}

// Points go over in vertex order, which follows the outline for a trapezoid or circle but zigzags
// for a quad made from its corner. Without a mesh it throws before a collider is added.
PolygonCollider2D& SetupPolygon2DColliderForGO(SceneObject& newShape) {
  const MeshPtr mesh = GetMesh(newShape);
  if (!mesh) throw std::invalid_argument(newShape.Path() + " has no mesh to make a collider from");
  auto& collider = newShape.GetOrAdd<PolygonCollider2D>();
  collider.isTrigger = false;
  collider.SetPoints(Extensions::ToVector2List(mesh->Vertices()));
  return collider;
}

}  // namespace MeshHelpers
}  // namespace vlmr
