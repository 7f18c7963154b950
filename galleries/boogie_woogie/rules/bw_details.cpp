#include "galleries/boogie_woogie/rules/bw_details.h"

#include <fmt/core.h>

#include <charconv>

namespace vlmr::ZeduzeDuraru {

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
  Require(nrOfCells.x >= 3 && nrOfCells.y >= 3, "nrOfCells", "at least 3 each way");
  Require(worldSize.x > 0 && worldSize.y > 0, "worldSize", "more than 0 each way");
  Require(horFullLaneCount > 0 || verFullLaneCount > 0, "horFullLaneCount",
          "at least one full lane, without which the level has no entrance");
  Require(ExtraMoves >= kNoMoveLimit, "ExtraMoves", "-1 or more");
}

int BwDetails::SeedFor(int gameSeed, int levelIndex) const {
  return SeedOverwrite == kNoSeedOverwrite ? WrappingAdd(gameSeed, levelIndex) : SeedOverwrite;
}

}  // namespace vlmr::ZeduzeDuraru
