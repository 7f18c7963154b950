// For designers: searches for a seed that gives a level of a certain kind.
#pragma once

#include "galleries/boogie_woogie/rules/level_generator.h"

namespace vlmr::ZeduzeDuraru {

inline constexpr int kSeedsToSearch = 10'000;

// Each tries kSeedsToSearch seeds in a row, and logs the one that it finds.

// From 10,000 times the game seed: rows right beside the bottom and the top edge.
std::optional<int> GenerateVerticlePartialsWithinHorizontal(LevelGenerator generator,
                                                            const BwDetails& details, int gameSeed);
// From the level seed: a last target whose run meets as many crossings as the level allows.
std::optional<int> GenerateUntilMaxEncountered(LevelGenerator generator, const BwDetails& details,
                                               int levelSeed, int levelIndex);
// From 10,000 times the level seed: rows and columns at 1, 3, 15 and 17.
std::optional<int> GenerateHypnoticPuzzle(LevelGenerator generator, const BwDetails& details,
                                          int levelSeed);

}  // namespace vlmr::ZeduzeDuraru
