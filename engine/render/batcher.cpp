/*
 * Turns polygons into vertices, indices and batches, pass by pass. BeginPass fixes the scale and
 * the visible range and drops the clip; geometry then follows, and EndPass counts the batches that
 * came of it. Each addition is tested against the clip planes and cut if need be, finds its batch,
 * and then appends its indices. That order matters, because a new batch starts at the current end
 * of the index data. Geometry keeps its order, since only the last batch of the pass is ever
 * extended.
 */
#include "engine/render/batcher.h"

#include "engine/base/prefetch.h"
#include "engine/render/material.h"

namespace vlmr {
namespace {

constexpr float kLargeShareOfView = 1.0f / 8;
constexpr float kUprightTolerance = 0.02f;  // Pixels.
constexpr float kRimFlare = 0.15f;          // Pixels.
constexpr std::size_t kWriteAhead = 2048;   // Bytes.
constexpr float kLeastW = 1e-3f;

// Without z, a line on screen is a plane through the origin of (x, y, w), so sides can be tested
// without dividing by w.
Vec3 Projective(const Vec4& position) { return {position.x, position.y, position.w}; }

float Side(Vec3 plane, const DeviceVertex& vertex) {
  return Dot(plane, Projective(vertex.position));
}

// The tone is taken from the first vertex, not blended.
DeviceVertex Between(const DeviceVertex& a, const DeviceVertex& b, float t) {
  return {Lerp<Vec4>(a.position, b.position, t), Lerp<Vec2>(a.textureUv, b.textureUv, t), a.tone,
          Lerp<Vec2>(a.uv, b.uv, t), Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

bool ShadeAlike(const Material* a, const Material* b) {
  if (a == b) return true;
  if (!a || !b || a->Shader() != b->Shader()) return false;
  const auto ours = a->Parameters(), theirs = b->Parameters();
  return std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end());
}

bool Accepts(const Batch& batch, const Surface& surface) {
  if (batch.writesDepth != surface.writesDepth) return false;
  if (!ShadeAlike(batch.custom, surface.custom)) return false;
  // A large surface joins only a batch that matches it exactly, so that it pays for no texturing
  // or blending it does not need.
  if (surface.large) return batch.texture == surface.texture && batch.blends == !surface.opaque;
  if (!batch.blends && !surface.opaque) return false;
  // Small pieces are more lenient. One without a texture fits a textured batch, and a textured one
  // may give its texture to a batch that has none, unless a large surface has sealed it.
  return batch.texture == surface.texture || !surface.texture || (!batch.texture && !batch.sealed);
}

}  // namespace

// The triple product of the three points. For (0, 0), (0, 1), (1, 0), all with w = 1, it is 1,
// which is clockwise with y upwards.
float Winding(const Vec4& a, const Vec4& b, const Vec4& c) {
  const Vec3 origin = Projective(a);
  return Dot(origin, Cross(Projective(c) - origin, Projective(b) - origin));
}

void Batcher::BeginPass(const Pass& pass) {
  _data.passes.emplace_back(pass).firstBatch = _data.batches.size();
  _halfSize = pass.viewport.Size() / 2.0f;
  // Maps a pixel of the target into the viewport's clip space. If the viewport runs from -100 to
  // 300 and the target is 200 wide, the visible range in x is -0.5 to 0.5.
  const auto seen = [&](Vec2 pixel) {
    return glm::clamp((pixel - pass.viewport.Min()) / _halfSize - 1.0f, Vec2(-1), Vec2(1));
  };
  _seenMin = seen({});
  _seenMax = seen(Vec2(_data.size));
  // Otherwise BatchFor could extend the last batch of the pass before, without asking NewBatchFor.
  _lastSurface.reset();
  ClearClip();
}

void Batcher::EndPass() {
  Pass& pass = _data.passes.back();
  pass.batchCount = _data.batches.size() - pass.firstBatch;
}

void Batcher::AddClip(std::span<const Vec4, 4> outline) {
  const float winding = Winding(outline[0], outline[1], outline[2]);
  // An outline without area holds nothing. This plane gives -w, which is negative for all that
  // lies ahead of the viewer.
  if (winding == 0) return _clipPlanes.push_back({0, 0, -1});
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The plane through the origin and one edge. Its sign follows the winding, so that inside is
    // positive whichever way round the outline is given.
    const Vec3 plane = Cross(Projective(outline[i]), Projective(outline[(i + 1) % outline.size()]));
    _clipPlanes.push_back(winding > 0 ? -plane : plane);
  }
}

bool Batcher::IsWhollyOutside(std::span<const DeviceVertex> corners) const {
  // One bit for each side of the view. Only a side that all corners are beyond survives: one
  // corner off to the left and another off to the right leave 0, as the shape may span the view.
  unsigned beyond = 0b1111;
  for (const DeviceVertex& corner : corners) {
    const Vec4& p = corner.position;
    beyond &= (p.x < _seenMin.x * p.w) << 0 | (p.x > _seenMax.x * p.w) << 1 |
              (p.y < _seenMin.y * p.w) << 2 | (p.y > _seenMax.y * p.w) << 3;
  }
  return beyond != 0 || std::any_of(_clipPlanes.begin(), _clipPlanes.end(), [corners](Vec3 plane) {
           return std::all_of(corners.begin(), corners.end(),
                              [plane](const DeviceVertex& v) { return Side(plane, v) <= 0; });
         });
}

bool Batcher::IsLarge(std::span<const DeviceVertex> corners) const {
  // Starting from the opposite edges makes the width or height of a shape outside the view 0,
  // never negative, so two negatives cannot multiply to a large area.
  Vec2 min(1), max(-1);
  for (const DeviceVertex& corner : corners) {
    const Vec4 position = corner.position;
    if (position.w < kLeastW) return true;
    const Vec2 point = Vec2(position) * (1 / position.w);
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  const float width = std::min(max.x, 1.0f) - std::max(min.x, -1.0f);
  const float height = std::min(max.y, 1.0f) - std::max(min.y, -1.0f);
  // Clip space is 2 x 2, so the limit is 4 / 8 = 0.5: a rectangle of 1 x 0.6 is large.
  return width * height > 4 * kLargeShareOfView;
}

void Batcher::AddPolygon(const Surface& surface, std::span<const DeviceVertex> corners) {
  if (Crosses(corners)) corners = Clipped(corners);
  if (corners.size() < 3) return;
  const auto count = static_cast<std::uint32_t>(corners.size());
  const auto first = static_cast<std::uint32_t>(_data.vertices.Size());
  // The batch comes before the indices, as a new one records where they will begin. A fan of 5
  // corners makes 3 triangles, so 9 indices; it needs a convex polygon.
  BatchFor(surface).indexCount += 3 * (count - 2);
  Prefetch<4 * sizeof(DeviceVertex)>(_data.vertices.Data() + first, kWriteAhead);
  if (count == 4) {  // As most are.
    _data.vertices.Append(corners.first<4>());
    const std::uint32_t quad[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    _data.indices.Append(std::span<const std::uint32_t, 6>(quad));
    return;
  }
  _data.vertices.Append(corners);
  std::uint32_t* index = _data.indices.Extend(3 * (count - 2)).data();
  for (std::uint32_t i = 2; i < count; ++i, index += 3) {
    index[0] = first;
    index[1] = first + i - 1;
    index[2] = first + i;
  }
}

void Batcher::AddTriangles(const Surface& surface, std::span<const DeviceVertex> vertices,
                           std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  if (Crosses(vertices)) {
    // Each triangle is cut by itself, so vertices that triangles shared are written again for
    // each.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const DeviceVertex triangle[] = {vertices[indices[i]], vertices[indices[i + 1]],
                                       vertices[indices[i + 2]]};
      AddPolygon(surface, triangle);
    }
    return;
  }
  const auto first = static_cast<std::uint32_t>(_data.vertices.Size());
  BatchFor(surface).indexCount += static_cast<std::uint32_t>(indices.size());
  _data.vertices.Append(vertices);
  std::ranges::transform(indices, _data.indices.Extend(indices.size()).begin(),
                         [first](std::uint32_t index) { return first + index; });
}

void Batcher::AddMade(std::span<const SurfaceRun> runs, std::span<const DeviceVertex> vertices,
                      std::span<const std::uint32_t> indices) {
  const auto first = static_cast<std::uint32_t>(_data.vertices.Size());
  _data.vertices.Append(vertices);
  for (const SurfaceRun& run : runs) {
    BatchFor(run.surface).indexCount += static_cast<std::uint32_t>(run.indices);
    std::ranges::transform(indices.first(run.indices), _data.indices.Extend(run.indices).begin(),
                           [first](std::uint32_t index) { return first + index; });
    // The runs take their indices from the front, one after another, while all of them count from
    // the same first vertex.
    indices = indices.subspan(run.indices);
  }
}

void Batcher::AddQuads(const Surface& surface, std::span<const DeviceVertex> corners) {
  if (corners.empty()) return;
  if (Crosses(corners)) {
    for (std::size_t i = 0; i < corners.size(); i += 4) AddPolygon(surface, corners.subspan(i, 4));
    return;
  }
  const auto first = static_cast<std::uint32_t>(_data.vertices.Size());
  BatchFor(surface).indexCount += static_cast<std::uint32_t>(corners.size() / 4 * 6);
  _data.vertices.Append(corners);
  std::uint32_t* index = _data.indices.Extend(corners.size() / 4 * 6).data();
  for (std::uint32_t quad = first; quad < _data.vertices.Size(); quad += 4) {
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) *index++ = quad + corner;
  }
}

bool Batcher::IsSlanted(const Vec4& from, const Vec4& to) const {
  if (from.w < kLeastW || to.w < kLeastW) return false;
  // Multiplying crosswise by both w avoids a division, and the tolerance below is scaled to match.
  // An edge 10 pixels across and 0.01 up counts as upright.
  const Vec2 run = (Vec2(to) * from.w - Vec2(from) * to.w) * _halfSize;
  return std::min(std::abs(run.x), std::abs(run.y)) > kUprightTolerance * from.w * to.w;
}

// The rim lies wholly outside the shape, so shapes that touch show no seam.
std::array<DeviceVertex, 4> Batcher::Rim(const Surface& surface, const DeviceVertex& from,
                                         const DeviceVertex& to, const Vec4& inside) const {
  const Vec2 along = Normalized(ToPixels(to.position) - ToPixels(from.position));
  // Clockwise winding puts the inside to the right of the edge, so the outward direction is the
  // left one; otherwise it is turned round.
  const float side = Winding(from.position, to.position, inside) > 0 ? 1 : -1;
  const Vec2 out = Vec2(-along.y, along.x) * side;
  // Flaring closes the notch between two rims on a curve, but would show through translucent
  // colour.
  const Vec2 flare = along * (surface.opaque ? kRimFlare : 0);
  const auto faded = [this](DeviceVertex vertex, Vec2 pixels) {
    const Vec4 position = vertex.position;
    // The reverse of ToPixels: the offset is scaled by w, so that it is the same number of pixels
    // at any distance.
    vertex.position = position + Vec4(pixels / _halfSize * position.w, 0, 0);
    vertex.color.a = 0;
    return vertex;
  };
  return {from, to, faded(to, out + flare), faded(from, out - flare)};
}

Surface Batcher::RimSurface(Surface surface) {
  surface.opaque = surface.large = false;
  return surface;
}

Batch& Batcher::NewBatchFor(const Surface& surface) {
  _lastSurface = surface;
  // A batch belongs to one pass, so a pass without a batch must open one even if the last of the
  // previous pass would fit.
  const bool passHasBatch = _data.batches.size() > _data.passes.back().firstBatch;
  if (!passHasBatch || !Accepts(_data.batches.back(), surface)) {
    _data.batches.push_back({.custom = surface.custom,
                             .blends = !(surface.opaque && surface.large),
                             .writesDepth = surface.writesDepth,
                             .firstIndex = static_cast<std::uint32_t>(_data.indices.Size())});
  }
  Batch& batch = _data.batches.back();
  if (surface.texture) batch.texture = surface.texture;
  // Once sealed, a batch stays so, and a batch without a texture can then no longer adopt one.
  batch.sealed |= surface.large;
  return batch;
}

bool Batcher::Crosses(std::span<const DeviceVertex> corners) const {
  for (const Vec3& plane : _clipPlanes) {
    for (const DeviceVertex& corner : corners) {
      if (Side(plane, corner) < 0) return true;
    }
  }
  return false;
}

// Cuts by one plane after another, swapping two buffers to reuse their memory. The answer points
// into _clipped and holds only until the next call. It is empty when nothing is left.
std::span<const DeviceVertex> Batcher::Clipped(std::span<const DeviceVertex> corners) {
  _clipped.assign(corners.begin(), corners.end());
  for (const Vec3& plane : _clipPlanes) {
    _clipping.swap(_clipped);
    _clipped.clear();
    for (std::size_t i = 0; i < _clipping.size(); ++i) {
      const DeviceVertex &from = _clipping[i], &to = _clipping[(i + 1) % _clipping.size()];
      const float fromSide = Side(plane, from), toSide = Side(plane, to);
      if (fromSide >= 0) _clipped.push_back(from);
      if ((fromSide >= 0) != (toSide >= 0)) {
        // With sides 3 and -1 the cut is at 3 / 4 of the way from the first corner to the second.
        _clipped.push_back(Between(from, to, fromSide / (fromSide - toSide)));
      }
    }
  }
  return _clipped;
}

}  // namespace vlmr
