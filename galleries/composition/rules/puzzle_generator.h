// Makes paintings by performing random actions. The first try goes on from the state of the
// controller's generator; each of up to 99 more starts from the next seed. Each try is made inside
// a Simulation, and the tries may be divided over frames: the same tries are made in the same order
// however they are divided.
#pragma once

#include "engine/scene/time_slice.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingController;

namespace CompRGBPuzzleGenerator {

inline constexpr int kMaxTries = 100;

// Leaves the seed at that of its last try. False also when there is no opening to make.
bool ExecutePreMoves(int& seed, CompRGBPaintingController& controller);
// Records its actions in the controller's history.
bool GeneratePuzzle(int seed, CompRGBPaintingController& controller);

// The same, waiting for the next frame between tries once the slice is over. All three must outlive
// the task.
Task<bool> ExecutePreMoves(int* seed, CompRGBPaintingController* controller, TimeSlice* slice);
Task<bool> GeneratePuzzle(int seed, CompRGBPaintingController* controller, TimeSlice* slice);

}  // namespace CompRGBPuzzleGenerator
}  // namespace vlmr::CompositionRedBlueYellow
