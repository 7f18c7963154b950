// The first half of generating a level: which columns and rows are streets, and which are painted
// as figurative lanes. Saved games depend on the order and the number of the draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "galleries/city_grid/rules/level_data.h"
#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

// Where the maze may run. The middle row is always among them.
struct StreetPlan {
  std::vector<int> columnsToKeep, rowsToKeep;
};

// Lays the figurative lanes, the columns first, and answers what is left for the streets.
StreetPlan SetupFigutariveRowsAndColumns(NYCLevelGrid& grid, Random& random);

// The most cars that the level's traffic can start with on that many rows and columns: one more
// than MaxCarsPerLane on each red or blue lane of its scenarios.
std::int64_t MostCarsAtTheStart(const NYCGridDetails& details, int rows, int cols);

// What a lane builder does to each cell that it comes to.
void BuildLaneCell(NYCTile& tile, NYCTileState laneType);

// Marks a park level's cells as park; on the last one, only its left three quarters.
void SetupCentralPark(const NYCityLevelData& table, int levelIndex, NYCLevelGrid& grid);

}  // namespace vlmr::DarIrovUved
