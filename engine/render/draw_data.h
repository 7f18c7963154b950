// A picture ready for the device: vertices already in clip space, cut into batches and passes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/camera.h"

namespace vlmr {

class Material;
class Texture;

struct DeviceVertex {
  Vec4 position;
  Vec2 textureUv;
  // A texel becomes texel * x + y, clamped. That lets one shader draw pictures (1, 0), plain colour
  // (0, 1) and distance fields (a steep slope) in one batch.
  Vec2 tone;
  Vec2 uv;  // As the renderer gave it.
  Pixel color;
};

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
  std::vector<DeviceVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Pass> passes;
};

}  // namespace vlmr
