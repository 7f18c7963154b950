// Makes paintings by performing random actions. Call it inside a Simulation. The first try goes on
// from the state of the controller's generator; each of up to 99 more starts from the next seed.
#pragma once

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingController;

namespace CompRGBPuzzleGenerator {

inline constexpr int kMaxTries = 100;

// Leaves the seed at that of its last try. False also when there is no opening to make.
bool ExecutePreMoves(int& seed, CompRGBPaintingController& controller);
// Records its actions in the controller's history.
bool GeneratePuzzle(int seed, CompRGBPaintingController& controller);

}  // namespace CompRGBPuzzleGenerator
}  // namespace vlmr::CompositionRedBlueYellow
