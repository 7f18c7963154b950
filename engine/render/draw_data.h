// A picture ready for the device: vertices already in clip space, cut into batches and passes.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/append_buffer.h"
#include "engine/render/camera.h"

namespace vlmr {

class Material;
class Texture;

// A vector that copies as plain bytes. Those of glm, which set themselves to zero when they are
// made, copy one float at a time, and vertices are copied by the thousand in every frame.
template <typename Vector>
struct Plain {
  static constexpr int kSize = Vector::length();

  Plain() = default;
  // Whole, so that a copy of many of them can read what was just written without a stall.
  Plain(const Vector& vector) {  // NOLINT: implicit, to be written as the vector that it holds
    static_assert(sizeof(Vector) == sizeof(values));
    std::memcpy(values, &vector, sizeof(values));
  }
  operator Vector() const {  // NOLINT: implicit, to be read as the vector that it holds
    Vector vector;
    std::memcpy(&vector, values, sizeof(values));
    return vector;
  }

  float values[kSize] = {};
};

struct DeviceVertex {
  Plain<Vec4> position;
  Plain<Vec2> textureUv;
  // A texel becomes texel * x + y, clamped. That lets one shader draw pictures (1, 0), plain colour
  // (0, 1) and distance fields (a steep slope) in one batch.
  Plain<Vec2> tone;
  Plain<Vec2> uv;  // As the renderer gave it.
  Pixel color;
};
static_assert(std::is_trivially_copyable_v<DeviceVertex>);

// One draw call.
struct Batch {
  const Material* custom = nullptr;  // Null for the standard shader.
  Texture* texture = nullptr;
  bool blends = true;
  bool writesDepth = false;
  // It holds something large, which should not pay for a texture that others need.
  bool sealed = false;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// What one camera, or the overlays, draw.
struct Pass {
  Rect viewport;  // In pixels.
  std::optional<Color> clear;
  PostEffects post;
  std::size_t firstBatch = 0;
  std::size_t batchCount = 0;
};

struct DrawData {
  Vec2i size;
  AppendBuffer<DeviceVertex> vertices;
  AppendBuffer<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Pass> passes;
};

}  // namespace vlmr
