// What a renderer draws into. Geometry is given in the object's own space; the list transforms,
// tints, culls and clips it, smooths its slanted edges, and joins it to the batch before it.
//
//   void Badge::Draw(DrawList& list) { list.AddSprite(_sprite, _rect, SpriteMode::Sliced, 0.5f); }
#pragma once

#include <array>
#include <span>

#include "engine/render/sprite.h"

namespace vlmr {

class DrawnMesh;
class DrawnStrip;
class Material;
class Mesh;

struct Vertex {
  Vec3 position;
  Vec2 uv;  // From 0 to 1 across the sprite, wherever that lies in its texture.
  Color color = kWhite;
};

// Corners in order around it, such as lower left, upper left, upper right, lower right.
using Quad = std::array<Vertex, 4>;

// How to read a sprite that holds distances: white, with an alpha of 0.5 on the outline.
struct DistanceField {
  float spread = 8;  // The sprite's pixels from the outline to where alpha reaches 0 or 1.
  float weight = 0;  // The sprite's pixels by which the outline moves outwards.
};

class DrawList {
 public:
  virtual ~DrawList() = default;

  // For what follows; null is the standard material.
  virtual void SetMaterial(const Material* material) = 0;
  // Replaces the renderer's colour for what follows. The ancestors' alpha still applies.
  virtual void SetColor(Color color) = 0;
  // Replaces the object's transform for what follows.
  virtual void SetTransform(const Mat4& localToWorld) = 0;

  // A convex polygon. An empty sprite draws plain colour, or the material's texture.
  virtual void AddPolygon(const Sprite& sprite, std::span<const Vertex> corners) = 0;
  // Sharp at any size, and in the same batch as sprites when it was made by Sprite::Pack.
  virtual void AddGlyph(const Sprite& sprite, const Quad& corners, DistanceField field) = 0;
  // With a record that the caller keeps from frame to frame, what was made of the mesh before is
  // used again while nothing it was made from has changed.
  virtual void AddMesh(const Mesh& mesh, int subMesh = 0, DrawnMesh* drawn = nullptr) = 0;
  // A ribbon: the left and the right vertex of each of its cross-sections in turn. With a record
  // that the caller keeps, the screen uses again what was made of the ribbon while it and how it is
  // seen stay as they were.
  virtual void AddStrip(std::span<const Vertex> pairs, DrawnStrip* drawn = nullptr) = 0;
  // The part `uv` of the sprite, stretched over the rectangle.
  void AddRect(const Sprite& sprite, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
               Color color = kWhite) {
    AddPatch(sprite, rect, uv, color, kAllEdges);
  }
  // unitsPerPixel is the drawn size of one of the sprite's pixels in borders and tiles.
  void AddSprite(const Sprite& sprite, const Rect& rect, SpriteMode mode = SpriteMode::Simple,
                 float unitsPerPixel = 1, bool fillCenter = true, Color color = kWhite) {
    if (mode == SpriteMode::Simple || !sprite) return AddRect(sprite, rect, {0, 0, 1, 1}, color);
    AddSlices(sprite, rect, mode, unitsPerPixel, fillCenter, color);
  }

  // The world length that covers one pixel there, and the direction in which it is seen.
  virtual float PixelSizeAt(Vec3 worldPoint) const = 0;
  virtual Vec3 ViewDirectionAt(Vec3 worldPoint) const = 0;

 protected:
  // The sides of a polygon that are smoothed: bit i is the one that starts at corner i. Those of a
  // rectangle are its left, top, right and bottom.
  using EdgeMask = std::uint32_t;
  static constexpr EdgeMask kAllEdges = ~EdgeMask{0};

  virtual void AddPatch(const Sprite& sprite, const Rect& rect, const Rect& uv, Color color,
                        EdgeMask edges) = 0;

 private:
  // A sliced or tiled sprite.
  void AddSlices(const Sprite& sprite, const Rect& rect, SpriteMode mode, float unitsPerPixel,
                 bool fillCenter, Color color);
};

}  // namespace vlmr
