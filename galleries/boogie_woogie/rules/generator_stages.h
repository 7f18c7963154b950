// The stages of LevelGenerator::Regenerate, in their order. Each works on the static grid, and
// takes its counts from the model's details.
#pragma once

#include "galleries/boogie_woogie/rules/level_generator.h"

namespace vlmr::ZeduzeDuraru {

// With the entrances.
void GenerateLanes(BWPaintingModel& model, Random& random);
void CaculateRectsBetweenLanes(BWPaintingModel& model);
// Either the hand-placed crossings, or the next two.
void OverwriteCrossing(BWPaintingModel& model, Random& random, const BWCrossingsLevelData& placed);
void GenerateCrossings(BWPaintingModel& model, Random& random);
void GenerateVictories(BWPaintingModel& model, Random& random);
void GenerateSquares(BWPaintingModel& model, Random& random, const BlockColors& colors);

inline constexpr int kMaxDraws = 100;

// Draws indices below the count until one is accepted. The last of the kMaxDraws draws is made, but
// not looked at.
template <typename Accept>
std::optional<int> DrawIndexUntil(Random& random, std::size_t count, Accept accept) {
  for (int draws = 1; draws <= kMaxDraws; ++draws) {
    const int index = random.Int(0, static_cast<int>(count));
    if (draws < kMaxDraws && accept(index)) return index;
  }
  return std::nullopt;
}

}  // namespace vlmr::ZeduzeDuraru
