/*
 * Sums octaves of noise into a map and then stretches the result to its full range. Each octave
 * samples at its own random place, drawn from the seed, x before y.
 */
#include "core/geometry/noise.h"

#include "engine/base/random.h"
#include "engine/geometry/gradient_noise.h"

namespace vlmr::Noise {
namespace {

constexpr int kFarthestOctave = 100'000;

// cellSize is the step in noise space from one cell to the next. Doubles keep its fraction when
// origins run to 100,000 cells.
void AddOctave(NoiseMap& map, Vec2 origin, double cellSize, float amplitude) {
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      const float noise =
          GradientNoise((x + double{origin.x}) * cellSize, (y + double{origin.y}) * cellSize);
      map(x, y) += (2 * noise - 1) * amplitude;
    }
  }
}

void Normalize(NoiseMap& map) {
  if (map.NrOfCells() == 0) return;
  const auto [lowest, highest] = std::ranges::minmax(map);
  for (float& height : map) height = InverseLerp(lowest, highest, height);
}

}  // namespace

NoiseMap GenerateNoiseMap(const NoiseSettings& settings) {
  NoiseMap map(settings.mapWidth, settings.mapHeight);
  const Vec2 shift =
      Vec2(settings.offset.x, -settings.offset.y) - Vec2(map.Width(), map.Height()) / 2.0f;
  Random random(settings.seed);
  double cellSize = 1 / (settings.noiseScale > 0 ? settings.noiseScale : 0.0001);
  float amplitude = 1;
  for (int octave = 0; octave < settings.octaves; ++octave) {
    const int x = random.Int(-kFarthestOctave, kFarthestOctave);
    const int y = random.Int(-kFarthestOctave, kFarthestOctave);
    AddOctave(map, Vec2(x, y) + shift, cellSize, amplitude);
    // With the defaults the octaves weigh 1, 0.5 and 0.25, at steps of 1/16, 1/8 and 1/4.
    amplitude *= settings.persistance;
    cellSize *= settings.lacunarity;
  }
  Normalize(map);
  return map;
}

}  // namespace vlmr::Noise
