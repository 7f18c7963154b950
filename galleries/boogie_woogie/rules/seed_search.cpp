/*
 * Regenerates one model with consecutive seeds until the board passes a test. The three public
 * searches share that loop and differ in their first seed and their test; when the seeds run out,
 * they answer with nothing.
 */
#include "galleries/boogie_woogie/rules/seed_search.h"

#include "engine/base/log.h"

namespace vlmr::ZeduzeDuraru {
namespace {

template <typename Test>
std::optional<int> Search(LevelGenerator& generator, const BwDetails& details, int first,
                          Test isWanted) {
  BWPaintingModel model;
  for (int i = 0; i < kSeedsToSearch; ++i) {
    const int seed = WrappingAdd(first, i);
    generator.Regenerate(model, seed, details);
    if (!isWanted(model)) continue;
    LogInfo("[GenerateUntilMaxEncountered] Found solution with level-seed {}", seed);
    return seed;
  }
  return std::nullopt;
}

}  // namespace

// The generator is a copy, but it refers to the caller's random source, which a search therefore
// leaves reseeded.
std::optional<int> GenerateVerticlePartialsWithinHorizontal(LevelGenerator generator,
                                                            const BwDetails& details,
                                                            int gameSeed) {
  // Game seed 2 covers 20,000 to 29,999, so neighbouring game seeds do not share candidates.
  return Search(generator, details, WrappingMultiply(gameSeed, kSeedsToSearch),
                [](const BWPaintingModel& model) {
                  const std::vector<Lane>& rows = model.HorLanes;
                  // This takes the rows as sorted, with an edge lane at either end, and needs at
                  // least two of them.
                  return rows[1].Line() == 1 && rows.back().Line() == rows.end()[-2].Line() + 1;
                });
}

std::optional<int> GenerateUntilMaxEncountered(LevelGenerator generator, const BwDetails& details,
                                               int levelSeed, int levelIndex) {
  return Search(generator, details, levelSeed, [&](BWPaintingModel& model) {
    // Spoiling the model is harmless here, since Regenerate empties it before the next seed.
    return LevelGenerator::GenerateTargets(model, levelIndex) == details.maxNrOfCrossingsPerTarget;
  });
}

std::optional<int> GenerateHypnoticPuzzle(LevelGenerator generator, const BwDetails& details,
                                          int levelSeed) {
  const auto hasRings = [](const std::vector<Lane>& lanes) {
    return std::ranges::all_of(std::array{1, 3, 15, 17}, [&](int line) {
      return std::ranges::find(lanes, line, &Lane::Line) != lanes.end();
    });
  };
  return Search(generator, details, WrappingMultiply(levelSeed, kSeedsToSearch),
                [&](const BWPaintingModel& model) {
                  return hasRings(model.HorLanes) && hasRings(model.VertLanes);
                });
}

}  // namespace vlmr::ZeduzeDuraru
