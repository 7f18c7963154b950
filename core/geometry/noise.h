// Maps of gradient noise in several octaves.
#pragma once

#include "core/grid/ai_grid_data.h"
#include "engine/storage/record.h"

namespace vlmr {

struct NoiseSettings {
  int mapWidth = 64;
  int mapHeight = 64;
  int seed = 0;
  float noiseScale = 16;  // The first octave's feature size, in cells.
  int octaves = 3;
  float persistance = 0.5f;  // Each octave's strength, and its fineness, relative to the last.
  float lacunarity = 2;
  Vec2 offset;

  VLMR_FIELDS(mapWidth, mapHeight, seed, noiseScale, octaves, persistance, lacunarity, offset)
};

using NoiseMap = AiGridData<float>;

namespace Noise {

// Stretched to run from 0 to 1; a flat map is 0 throughout.
NoiseMap GenerateNoiseMap(const NoiseSettings& settings);

}  // namespace Noise
}  // namespace vlmr
