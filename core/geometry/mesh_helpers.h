// Small flat meshes in the plane z = 0, facing the camera. A double-sided one has its front in
// sub-mesh 0 and its back in sub-mesh 1, for materials with Cull::Back.
//
//   object.Add<MeshRenderer>(MeshHelpers::CreateCircle(0.5f, 48), material);
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vlmr {

class PolygonCollider2D;
class SceneObject;

// The arrays of many quads that become one mesh.
struct QuadArrays {
  explicit QuadArrays(int count = 0) : vertices(4 * count), uvs(4 * count), triangles(6 * count) {}
  MeshPtr ToMesh() const;

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
};

namespace MeshHelpers {

// Without centerOrigin, the origin is the lower-left corner.
MeshPtr CreateQuad(float width, float height, bool centerOrigin,
                   std::optional<Color> color = std::nullopt);
// The same on a new root object.
SceneObject& CreateQuadGO(float width, float height, bool centerOrigin, std::optional<Color> color,
                          MaterialPtr material);
// Writes quad number `quad` and nothing else: lower left, lower right, upper left, upper right.
void FillQuad(float width, float height, bool centerOrigin, Vec3 origin, QuadArrays& arrays,
              int quad);

// Centred; a is the width at the bottom and b that at the top.
MeshPtr CreateTrapezoid(float a, float b, float height);

// In all that follow, a vertex's texture coordinates are its x and y.
MeshPtr CreateDoubleSidedTrapezoid(float a, float b, float height);
MeshPtr CreateCircle(float radius, float segments);
// Double-sided, of the rectangle's size and centred, with that many of its corners pushed inwards.
// Always three draws for which corners, then two for each of the four.
MeshPtr Create4PointPolygonWithinRect(Random& random, const Rect& rect, Vec2 cornerOffsetMinMax,
                                      int nrOfPointsToOffset);
// Here they are measured from uvCenter.
MeshPtr CreateMeshFromRects(std::span<const Rect> rects, Vec2 uvCenter);

// The mesh of the first MeshRenderer on or below the object, if any.
MeshPtr GetMesh(const SceneObject& object);
// Gives the object a solid collider through that mesh's vertices.
PolygonCollider2D& SetupPolygon2DColliderForGO(SceneObject& newShape);

}  // namespace MeshHelpers
}  // namespace vlmr
