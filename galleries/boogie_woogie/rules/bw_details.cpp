#include "galleries/boogie_woogie/rules/bw_details.h"

#include <fmt/core.h>

#include <charconv>

namespace vlmr::ZeduzeDuraru {
namespace {

// A cube's entrance is a button beside the painting, one for every other cell along a side; beyond
// 31 cells they stand closer than a fingertip on a phone held across.
constexpr int kMostCells = 31;

// The lanes of one direction take the odd lines between the edges, 1, 3, 5, ... up to cells - 2.
int LaneLines(int cells) { return (cells - 1) / 2; }

void RequireCount(int count, int most, std::string_view field) {
  Require(count >= 0 && count <= most, field,
          fmt::format("from 0 to {}, what a grid of that size holds", most));
}

}  // namespace

void ReadJson(const Json& json, BWCrossingsLevelData& crossings, Reading& reading) {
  crossings.m_CrossingData.clear();
  for (const auto& [key, state] : FromJson<std::map<std::string, TileState>>(json, reading)) {
    int index = 0;
    const char* end = key.data() + key.size();
    if (std::from_chars(key.data(), end, index).ptr == end) {
      crossings.m_CrossingData[index] = state;
    } else {
      reading.LeaveOut(
          JsonError("", fmt::format("expected a cell index as the key, found \"{}\"", key)), key);
    }
  }
}

void BwDetails::Validate() const {
  Require(nrOfCells.x >= 3 && nrOfCells.y >= 3 && nrOfCells.x <= kMostCells &&
              nrOfCells.y <= kMostCells,
          "nrOfCells", "from 3 to 31 each way");
  Require(worldSize.x > 0 && worldSize.y > 0, "worldSize", "more than 0 each way");
  Require(horFullLaneCount > 0 || verFullLaneCount > 0, "horFullLaneCount",
          "at least one full lane, without which the level has no entrance");
  Require(ExtraMoves >= kNoMoveLimit, "ExtraMoves", "-1 or more");
  RequireCount(verFullLaneCount, LaneLines(nrOfCells.x), "verFullLaneCount");
  RequireCount(verPartialLaneCount, LaneLines(nrOfCells.x) - verFullLaneCount,
               "verPartialLaneCount");
  RequireCount(horFullLaneCount, LaneLines(nrOfCells.y), "horFullLaneCount");
  RequireCount(horPartialLaneCount, LaneLines(nrOfCells.y) - horFullLaneCount,
               "horPartialLaneCount");
  // Each of these is a cell of the grid, a tunnel two.
  const int cells = nrOfCells.x * nrOfCells.y;
  Require(nrOfSquaresMinMax.x >= 0 && nrOfSquaresMinMax.x <= nrOfSquaresMinMax.y &&
              nrOfSquaresMinMax.y <= cells,
          "nrOfSquaresMinMax",
          fmt::format("a least and a greatest number from 0 to {}, what a grid of that size holds",
                      cells));
  for (const auto& [count, field] :
       {std::pair(nrOfWhiteCrossings, "nrOfWhiteCrossings"),
        std::pair(nrOfRedCrossings, "nrOfRedCrossings"), std::pair(nrOfBumps, "nrOfBumps"),
        std::pair(nrOfVictories, "nrOfVictories"), std::pair(nrOfTargets, "nrOfTargets")}) {
    RequireCount(count, cells, field);
  }
  RequireCount(nrOfTunnels, cells / 2, "nrOfTunnels");
}

int BwDetails::SeedFor(int gameSeed, int levelIndex) const {
  return SeedOverwrite == kNoSeedOverwrite ? WrappingAdd(gameSeed, levelIndex) : SeedOverwrite;
}

}  // namespace vlmr::ZeduzeDuraru
