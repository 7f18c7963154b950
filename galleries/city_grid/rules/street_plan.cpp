/*
 * Decides which columns and rows remain streets and turns some of the others into coloured
 * figurative lanes. For each direction RemoveStreets first thins the list of possible streets;
 * what it takes away becomes the candidates from which ChooseLanes draws. The kept streets go back
 * to the caller as the plan for the maze, while the lanes are written into the grid.
 * MostCarsAtTheStart repeats the same arithmetic without a grid or a random source, so a change to
 * the counts here has to be made there too.
 */
#include "galleries/city_grid/rules/street_plan.h"

#include "core/helpers/list_extensions.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

struct LaneShares {
  // The first three are shares of the candidates, the last one a share of the red and blue lanes
  // together.
  float red, blue, black, overgrown;
};

float ShareOf(float share, std::size_t count) { return share * static_cast<float>(count); }

std::vector<int> EverySecond(int first, int limit) {
  std::vector<int> places;
  // The limit itself is left out, and a first place at or past it gives an empty list.
  for (int place = first; place < limit; place += 2) places.push_back(place);
  return places;
}

// A lane that has a builder is laid only as far as the builder's start.
void SetupFigurativeLane(NYCLevelGrid& grid, bool isColumn, int place, NYCTileState laneType) {
  const Vec2i start = isColumn ? Vec2i(place, 0) : Vec2i(0, place);
  const Vec2i along = OffsetOf(isColumn ? Side::Up : Side::Right);
  int length = isColumn ? grid.Rows() : grid.Cols();
  for (const LaneBuildingScenario& scenario : grid.GridDetails().LaneBuildingScenarios) {
    // The first scenario that fits both the direction and the lane type is used, and later ones
    // are passed over.
    if (scenario.IsColumn != isColumn || scenario.LaneType != laneType) continue;
    // Rounded down: half of 11 rows lays 5 cells. The scenario is stored with the lane's start, so
    // that the rest can be built later.
    length = TruncateToInt(ShareOf(scenario.ProgressStart, length));
    grid.unfinishedLanes.push_back({start, scenario});
    break;
  }
  for (int i = 0; i < length; ++i) {
    NYCTile& tile = grid[start + along * i];
    tile.UnsetState(Figurative);
    tile.SetState(laneType);
  }
}

FigurativeLanes ChooseLanes(NYCLevelGrid& grid, Random& random, bool isColumn,
                            std::vector<int> candidates, LaneShares shares) {
  // All counts are fixed before the first draw, since choosing shrinks the candidates. Rounding up
  // gives any share above zero at least one lane, as long as there are candidates.
  const int red = CeilToInt(ShareOf(shares.red, candidates.size()));
  const int blue = CeilToInt(ShareOf(shares.blue, candidates.size()));
  const int black = CeilToInt(ShareOf(shares.black, candidates.size()));
  int overgrown = CeilToInt(ShareOf(shares.overgrown, red + blue));

  const auto choose = [&](NYCTileState laneType, int count) {
    std::vector<int> chosen;
    // Red picks first, then blue, then black, so later colours go short when the shares add up to
    // too much: of 5 candidates at 0.5 each, red gets 3 and blue wants 3 but finds 2.
    while (std::ssize(chosen) < count && !candidates.empty()) {
      chosen.push_back(ListExtensions::GetRandomValueAndRemove(random, candidates));
      SetupFigurativeLane(grid, isColumn, chosen.back(), laneType);
      // Counted down only while some are left, so that a count of fewer than none stays put.
      if (laneType != FigurativeLaneBlack && overgrown > 0) {
        --overgrown;
        // Laid over the same lane as a second pass, so a scenario for the overgrown type can cut
        // it to a length of its own.
        SetupFigurativeLane(grid, isColumn, chosen.back(), FigurativeLaneBlackOvergrown);
      }
    }
    return chosen;
  };
  FigurativeLanes lanes;
  lanes.red = choose(FigurativeLaneRed, red);
  lanes.blue = choose(FigurativeLaneBlue, blue);
  lanes.black = choose(FigurativeLaneBlack, black);
  return lanes;
}

// Thins the streets out to their share, and answers those that it took away.
std::vector<int> RemoveStreets(Random& random, std::vector<int>& streets, float shareToKeep,
                               const std::vector<int>& spared) {
  std::vector<int> removed;
  // Rounded down, so at least the wanted share survives: keeping 0.75 of 6 streets removes 1, not
  // 1.5.
  for (int picks = FloorToInt(ShareOf(1 - shareToKeep, streets.size())); picks > 0; --picks) {
    const auto street = ListExtensions::TryGetRandomValueExceptAndRemove(random, streets, spared);
    // Spared streets cannot be drawn. A pick that finds nothing else is dropped, and fewer streets
    // are removed than planned.
    if (street) removed.push_back(*street);
  }
  return removed;
}

std::vector<int> PlanColumns(NYCLevelGrid& grid, Random& random) {
  const NYCGridDetails& details = grid.GridDetails();
  std::vector<int> streets = EverySecond(3, grid.Cols() - 3);
  std::vector<int> candidates = RemoveStreets(random, streets, details.ColumnPercentage, {});
  // The outermost columns are never streets but can become lanes, so they join after the thinning.
  // With 17 columns the streets come from 3 to 13, and 1 and 15 are added here.
  candidates.insert(candidates.end(), {1, grid.Cols() - 2});
  grid.figurativeColumns = ChooseLanes(
      grid, random, true, candidates,
      {details.FigurativeRedColumnPercentage, details.FigurativeBlueColumnPercentage,
       details.FigurativeBlackColumnPercentage, details.FigurativeBlackOvergrownColumnPercentage});
  return streets;
}

std::vector<int> PlanRows(NYCLevelGrid& grid, Random& random) {
  const NYCGridDetails& details = grid.GridDetails();
  // The first row is chosen so that the middle one is a street: 11 rows give 1, 3, 5, 7, 9 around
  // 5, and 9 rows give 2, 4, 6 around 4. The middle row is then spared from removal.
  std::vector<int> streets = EverySecond(grid.Rows() % 4 == 3 ? 1 : 2, grid.Rows() - 1);
  const std::vector<int> candidates =
      RemoveStreets(random, streets, details.RowPercentage, {grid.Rows() / 2});
  grid.figurativeRows = ChooseLanes(
      grid, random, false, candidates,
      {details.FigurativeRedRowPercentage, details.FigurativeBlueRowPercentage,
       details.FigurativeBlackRowPercentage, details.FigurativeBlackOvergrownRowPercentage});
  return streets;
}

// The red and the blue lanes that ChooseLanes lays from so many candidates.
std::pair<int, int> RedAndBlueLanes(int candidates, float red, float blue) {
  const auto share = [&](float of) { return CeilToInt(of * static_cast<float>(candidates)); };
  // The caps stand for the candidates running out in ChooseLanes, with red served before blue: 5
  // candidates at 0.5 each give 3 and 2.
  const int reds = std::min(share(red), candidates);
  return {reds, std::min(share(blue), candidates - reds)};
}

}  // namespace

std::int64_t MostCarsAtTheStart(const NYCGridDetails& details, int rows, int cols) {
  // As PlanColumns and PlanRows lay them, with every street removal that they try taken.
  const auto removals = [](float shareToKeep, std::size_t streets) {
    return FloorToInt(ShareOf(1 - shareToKeep, streets));
  };
  // The 2 stands for the outermost columns, which are candidates whatever is removed. 17 columns
  // with half of the streets kept give 3 + 2 = 5.
  const int columns = removals(details.ColumnPercentage, EverySecond(3, cols - 3).size()) + 2;
  const int rowLanes =
      removals(details.RowPercentage, EverySecond(rows % 4 == 3 ? 1 : 2, rows - 1).size());
  const auto [redColumns, blueColumns] = RedAndBlueLanes(
      columns, details.FigurativeRedColumnPercentage, details.FigurativeBlueColumnPercentage);
  const auto [redRows, blueRows] = RedAndBlueLanes(rowLanes, details.FigurativeRedRowPercentage,
                                                   details.FigurativeBlueRowPercentage);
  // In 64 bits, since a lane may ask for as many cars as an int holds.
  std::int64_t cars = 0;
  for (const CarScenario& scenario : details.CarScenarios) {
    const bool red = scenario.LaneType == FigurativeLaneRed;
    if (!red && scenario.LaneType != FigurativeLaneBlue) continue;  // Black lanes have no cars.
    const int lanes =
        scenario.Horizontal ? (red ? redRows : blueRows) : (red ? redColumns : blueColumns);
    // Widened before the 1 is added, so the largest int does not overflow. Scenarios for the same
    // kind of lane add up.
    cars += (std::int64_t{scenario.MaxCarsPerLane} + 1) * lanes;
  }
  return cars;
}

StreetPlan SetupFigutariveRowsAndColumns(NYCLevelGrid& grid, Random& random) {
  StreetPlan plan;
  // Columns draw before rows from the same source; swapping them would give other levels for the
  // same seed.
  plan.columnsToKeep = PlanColumns(grid, random);
  plan.rowsToKeep = PlanRows(grid, random);
  return plan;
}

void BuildLaneCell(NYCTile& tile, NYCTileState laneType) {
  // The old colour goes first, so that a cell where lanes cross ends up with the colour of the
  // lane built last.
  tile.UnsetState(NonWalkable | FigurativeLaneRed | FigurativeLaneBlue | FigurativeLaneBlack);
  tile.SetState(laneType);
}

void SetupCentralPark(const NYCityLevelData& table, int levelIndex, NYCLevelGrid& grid) {
  if (table.IsCentralParkLevel(levelIndex)) grid.SetState(CentralPark);
  if (!table.IsLastCentralParkLevel(levelIndex)) return;
  for (NYCTile& tile : grid) {
    // Covers about the left three quarters, in whole numbers to avoid rounding: with 17 columns 4x
    // may reach 51, so columns 0 to 12 are marked.
    if (4 * grid.CellOf(tile).x <= 3 * grid.Cols()) tile.SetState(CentralPark);
  }
}

}  // namespace vlmr::DarIrovUved
