// The second half of generating a level: a maze along the planned streets. Saved games depend on
// the order and the number of the draws.
#pragma once

#include "galleries/city_grid/rules/street_plan.h"

namespace vlmr::DarIrovUved {

// A random depth-first walk from the entrance, which joins all streets into one tree.
void GenerateWalkablePath(NYCLevelGrid& grid, const StreetPlan& plan, Random& random);

// Shuts the stubs that run from the outermost streets to the border. They still look like streets.
void ConvertEdgeTilesWith3WallsTo4Walls(NYCLevelGrid& grid);
// The same, slowly enough to be watched. The grid has to outlive the task.
Task<> ConvertEdgeTilesWith3WallsTo4WallsRoutine(NYCLevelGrid* grid, float secondsPerTile);

// All of the above, on a new grid: ends, lanes, crossings, maze and the reachable streets.
void GenerateStreets(NYCLevelGrid& grid, Random& random, bool skipPathGeneration = false);

}  // namespace vlmr::DarIrovUved
