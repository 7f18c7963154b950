// Takes polygons in clip space and appends them to draw data: it clips them, rims their slanted
// edges with a pixel of fading colour, and starts a new batch only when it must.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_data.h"

namespace vlmr {

// What a piece of geometry needs of its batch.
struct Surface {
  const Material* custom = nullptr;
  Texture* texture = nullptr;
  bool opaque = false;
  bool writesDepth = false;
  // Large enough that a draw call of its own is cheaper than needless texturing or blending.
  bool large = false;

  bool operator==(const Surface&) const = default;
};

// Triangles in a row that go to batches of the same surface.
struct SurfaceRun {
  Surface surface;
  std::size_t indices = 0;
};

// Positive when the three run clockwise on screen. It holds behind the viewer too.
float Winding(const Vec4& a, const Vec4& b, const Vec4& c);

class Batcher {
 public:
  explicit Batcher(DrawData& data) : _data(data) {}

  void BeginPass(const Pass& pass);
  void EndPass();

  void ClearClip() { _clipPlanes.clear(); }
  // Keeps only what lies inside this convex outline too.
  void AddClip(std::span<const Vec4, 4> outline);

  Vec2 ToPixels(const Vec4& position) const { return Vec2(position) * _halfSize / position.w; }
  // Whether what lies between these points is out of view or clipped away altogether.
  bool IsHidden(std::span<const DeviceVertex> corners) const {
    // Most things show their first corner.
    const Vec4& first = corners.front().position;
    if (_clipPlanes.empty() && first.x > _seenMin.x * first.w && first.x < _seenMax.x * first.w &&
        first.y > _seenMin.y * first.w && first.y < _seenMax.y * first.w)
      return false;
    return IsWhollyOutside(corners);
  }
  bool IsLarge(std::span<const DeviceVertex> corners) const;

  void AddPolygon(const Surface& surface, std::span<const DeviceVertex> corners);
  void AddTriangles(const Surface& surface, std::span<const DeviceVertex> vertices,
                    std::span<const std::uint32_t> indices);
  // The same as AddPolygon on every four corners in turn.
  void AddQuads(const Surface& surface, std::span<const DeviceVertex> corners);
  // Whether an edge needs a rim: one that follows the pixel grid is sharper without.
  bool IsSlanted(const Vec4& from, const Vec4& to) const;
  // The corners of a rim on the side of the edge that is away from the point `inside`, from `from`
  // to `to` and out again.
  std::array<DeviceVertex, 4> Rim(const Surface& surface, const DeviceVertex& from,
                                  const DeviceVertex& to, const Vec4& inside) const;
  // What a rim of the surface is drawn as: it fades, so it always blends.
  static Surface RimSurface(Surface surface);
  Vec2 ViewSize() const { return _halfSize * 2.0f; }
  bool IsClipping() const { return !_clipPlanes.empty(); }
  std::span<const Vec3> ClipPlanes() const { return _clipPlanes; }
  // Vertices and triangles as AddPolygon made them before, clipped already: they are taken as they
  // are, the indices counting from the first of these vertices, each run of them in batches of its
  // surface as AddPolygon would have put them.
  void AddMade(std::span<const SurfaceRun> runs, std::span<const DeviceVertex> vertices,
               std::span<const std::uint32_t> indices);

 private:
  Batch& BatchFor(const Surface& surface) {
    return _lastSurface == surface ? _data.batches.back() : NewBatchFor(surface);
  }
  Batch& NewBatchFor(const Surface& surface);
  bool IsWhollyOutside(std::span<const DeviceVertex> corners) const;
  bool Crosses(std::span<const DeviceVertex> corners) const;
  std::span<const DeviceVertex> Clipped(std::span<const DeviceVertex> corners);

  DrawData& _data;
  Vec2 _halfSize;
  // The part of the view that the target holds, in clip space: all of it unless the pass draws
  // only a part of its view.
  Vec2 _seenMin{-1}, _seenMax{1};
  std::vector<Vec3> _clipPlanes;  // Over (x, y, w); inside is positive.
  // What went into the last batch last, which that batch takes again without a question.
  std::optional<Surface> _lastSurface;
  std::vector<DeviceVertex> _clipped;
  std::vector<DeviceVertex> _clipping;
};

}  // namespace vlmr
