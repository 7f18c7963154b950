#include "galleries/boogie_woogie/rules/bw_details.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/helpers/list_extensions.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// An entrance's arrow keeps a least width that is worth a finger, 0.3 world units with its rim
// (entrance_button.cpp), and its tap area is two cells along the side, as far as the next lane.
// Where two cells are narrower than the arrow, an arrow reaches beyond its own area: into its
// neighbour's, where a press sends the neighbour's cube, or, beside the one lane of a grid of 3,
// past the end of its own, where a press sends none. So 33 cells fit on a painting 5 wide, and a
// grid of 3 on one of 1.5 arrows, the least painting (bw_details.h).
constexpr float kLeastArrowWidth = 0.3025f;

int MostCells(float worldSize) { return FloorToInt(2 * worldSize / kLeastArrowWidth); }

// The counter of moves left holds three digits beside the painting on a 4:3 screen; a fourth runs
// off the screen's edge and over the entrances.
constexpr int kMostMoves = 999;

// Every shape of window shows the largest painting, with its arrows, beside the counters and the
// buttons (bw_details.h); a smaller one may stand anywhere within its place. A painting's pieces
// lie up to 5 before and 5 behind it, and the camera stands 10 before it, seeing from 0.1 to 1000
// ahead: nearer, a piece in front of the painting is not drawn and its arrows take no press;
// farther, the painting itself is not drawn.
constexpr double kLargestPainting = 5.29;
constexpr float kNearest = -4.8f, kFarthest = 985;

// The lanes of one direction take the odd lines between the edges, 1, 3, 5, ... up to cells - 2.
int LaneLines(int cells) { return (cells - 1) / 2; }

// Every full lane is built as far as there are lines, with an entrance at both ends. A partial lane
// gets one at the edge that it starts from on some seeds only.
int FullLanesBuilt(const BwDetails& details) {
  return std::clamp(details.horFullLaneCount, 0, LaneLines(details.nrOfCells.y)) +
         std::clamp(details.verFullLaneCount, 0, LaneLines(details.nrOfCells.x));
}
int EntrancesOfEverySeed(const BwDetails& details) { return 2 * FullLanesBuilt(details); }
int EntrancesOfSomeSeed(const BwDetails& details) {
  const auto partials = [](int count, int cells, int full) {
    return std::clamp(count, 0, LaneLines(cells) - std::clamp(full, 0, LaneLines(cells)));
  };
  return EntrancesOfEverySeed(details) +
         partials(details.horPartialLaneCount, details.nrOfCells.y, details.horFullLaneCount) +
         partials(details.verPartialLaneCount, details.nrOfCells.x, details.verFullLaneCount);
}

// Whether the field holds what the record's text gives it: not so when the value written was told
// and the field fell back to its default. What the text places against the default is then no slip
// of its own: the generator skips a crossing beyond the grid, skipping an entrance that no seed has
// changes nothing, and the pieces stay put when told to move to one (board_pieces.cpp).
template <typename T>
bool ReadAsWritten(const Json& json, std::string_view key, const T& field) {
  const Json* written = json.Find(key);
  if (!written) return true;
  try {
    return FromJson<T>(*written) == field;
  } catch (const JsonError&) {
    return false;
  }
}
bool GridAsWritten(const Json& json, const BwDetails& details) {
  return ReadAsWritten(json, "nrOfCells", details.nrOfCells);
}
bool LanesAsWritten(const Json& json, const BwDetails& details) {
  return GridAsWritten(json, details) &&
         ReadAsWritten(json, "verFullLaneCount", details.verFullLaneCount) &&
         ReadAsWritten(json, "verPartialLaneCount", details.verPartialLaneCount) &&
         ReadAsWritten(json, "horFullLaneCount", details.horFullLaneCount) &&
         ReadAsWritten(json, "horPartialLaneCount", details.horPartialLaneCount);
}

std::optional<int> CellIndexOf(std::string_view key) {
  int index = 0;
  const char* end = key.data() + key.size();
  if (std::from_chars(key.data(), end, index).ptr != end) return std::nullopt;
  return index;
}

// A hand-placed crossing beyond the grid would be skipped by the generator; it is left out here,
// where it is told, and the level is the one that it always was.
void LeaveOutCrossingsBeyondTheGrid(const Json& json, BwDetails& details, Reading& reading) {
  const Json* placed = json.Find("CrossingDataOverwrite");
  const Json::Object* members = placed ? placed->If<Json::Object>() : nullptr;
  if (!details.CrossingDataOverwrite || !members || !GridAsWritten(json, details)) return;
  const int cells = details.nrOfCells.x * details.nrOfCells.y;
  std::map<int, TileState>& crossings = details.CrossingDataOverwrite->m_CrossingData;
  reading.Part(
      "CrossingDataOverwrite",
      [&] {
        for (const Json::Member& member : *members) {
          // A key that could not be read, or was read once already, has been told.
          const std::optional<int> index = CellIndexOf(member.key);
          if (!index || (*index >= 0 && *index < cells) || !crossings.contains(*index)) continue;
          crossings.erase(*index);
          reading.LeaveOut(
              JsonError(
                  "", fmt::format("expected a cell index from 0 to {}, what a grid of {} x "
                                  "{} holds, found {}",
                                  cells - 1, details.nrOfCells.x, details.nrOfCells.y, member.key)),
              member.key);
        }
      },
      Unread::KeepsItsDefault);
}

// Skipping an entrance that no seed builds changes nothing; it is told and left out.
void LeaveOutSkippedEntrancesThatNoSeedHas(const Json& json, BwDetails& details, Reading& reading) {
  const Json* skipped = json.Find("entranceIndicesToSkip");
  const Json::Array* items = skipped ? skipped->If<Json::Array>() : nullptr;
  if (!items || !LanesAsWritten(json, details)) return;
  const int most = EntrancesOfSomeSeed(details);
  const auto beyond = [most](std::int64_t index) { return index < 0 || index >= most; };
  reading.Part(
      "entranceIndicesToSkip",
      [&] {
        for (std::size_t i = 0; i < items->size(); ++i) {
          // One that could not be read has been told.
          const std::int64_t* index = (*items)[i].If<std::int64_t>();
          const auto read = [&](std::int64_t value) {
            return value >= INT_MIN && value <= INT_MAX &&
                   ListExtensions::Contains(details.entranceIndicesToSkip, static_cast<int>(value));
          };
          if (!index || !beyond(*index) || !read(*index)) continue;
          reading.LeaveOut(
              JsonError("", fmt::format("expected an entrance from 0 to {}, as many as the "
                                        "level's lanes can have, found {}",
                                        most - 1, *index)),
              i);
        }
      },
      Unread::KeepsItsDefault);
  std::erase_if(details.entranceIndicesToSkip, beyond);
}

// The pieces move to an entrance that every seed builds, or the command is left out: the filled
// target then plays as any other. It is told at its place as written, which `places` give.
void LeaveOutMovesToEntrancesThatSomeSeedLacks(const Json& json, BwDetails& details,
                                               const PlacesAsWritten& places, Reading& reading) {
  if (!LanesAsWritten(json, details)) return;
  const int most = EntrancesOfEverySeed(details);
  std::vector<std::size_t> unread;
  reading.Part(
      "CustomData",
      [&] {
        for (std::size_t i = 0; i < details.CustomData.size(); ++i) {
          const auto* move =
              std::get_if<MoveCrossingToEntranceOnTargetFilledCommand>(&details.CustomData[i]);
          if (!move || (move->EntranceToMoveTo >= 0 && move->EntranceToMoveTo < most)) continue;
          const auto refuse = [&] {
            throw JsonError("", fmt::format("expected an entrance from 0 to {}, the ends of the "
                                            "level's {} full lanes, found {}",
                                            most - 1, most / 2, move->EntranceToMoveTo));
          };
          const auto entry = [&] {
            reading.Part(
                "MoveCrossingToEntranceOnTargetFilledCommand",
                [&] { reading.Part("EntranceToMoveTo", refuse, Unread::KeepsItsDefault); },
                Unread::KeepsItsDefault);
            throw JsonError("", "expected a command that the level can play");
          };
          const std::size_t asWritten = places.IndexInFile("CustomData", i);
          if (!reading.Part(asWritten, entry, Unread::LeftOut)) unread.push_back(i);
        }
      },
      Unread::KeepsItsDefault);
  for (auto i = unread.rbegin(); i != unread.rend(); ++i) {
    details.CustomData.erase(details.CustomData.begin() + static_cast<std::ptrdiff_t>(*i));
  }
}

// A painting out of view, or over the counters, cannot be played: it stands in the middle instead.
void KeepThePaintingInView(const Json& json, BwDetails& details, Reading& reading) {
  if (!json.Find("Position")) return;
  const Vec2 size = details.worldSize;
  const double across = (kLargestPainting - size.x) / 2, up = (kLargestPainting - size.y) / 2;
  const Vec3 at = details.Position;
  if (std::abs(at.x) <= across && std::abs(at.y) <= up && at.z >= kNearest && at.z <= kFarthest) {
    return;
  }
  const auto refuse = [&] {
    throw JsonError("", fmt::format("expected from {:g} to {:g} across and from {:g} to {:g} "
                                    "up, where a painting {:g} x {:g} is seen beside the "
                                    "counters, and from {:g} to {:g} in depth, found [{:g}, {:g}, "
                                    "{:g}]",
                                    -across, across, -up, up, size.x, size.y, kNearest, kFarthest,
                                    at.x, at.y, at.z));
  };
  if (!reading.Part("Position", refuse, Unread::KeepsItsDefault)) details.Position = Vec3(0);
}

}  // namespace

void ReadJson(const Json& json, BWCrossingsLevelData& crossings, Reading& reading) {
  crossings.m_CrossingData.clear();
  for (const auto& [key, state] : FromJson<std::map<std::string, TileState>>(json, reading)) {
    if (const std::optional<int> index = CellIndexOf(key)) {
      crossings.m_CrossingData[*index] = state;
    } else {
      reading.LeaveOut(
          JsonError("", fmt::format("expected a cell index as the key, found \"{}\"", key)), key);
    }
  }
}

void ReadJson(const Json& json, BwDetails& details, Reading& reading) {
  PlacesAsWritten places;
  ReadNotingPlaces(reading, places,
                   [&](Reading& noting) { ::vlmr::ReadJson<BwDetails>(json, details, noting); });
  LeaveOutCrossingsBeyondTheGrid(json, details, reading);
  LeaveOutSkippedEntrancesThatNoSeedHas(json, details, reading);
  LeaveOutMovesToEntrancesThatSomeSeedLacks(json, details, places, reading);
  KeepThePaintingInView(json, details, reading);
}

// The generator leaves out whatever the grid has no room for: lanes beyond its lines, crossings
// beyond its meeting points, squares beyond its free cells. Only what it cannot build at all, and
// what the screen or a frame cannot take, is refused here.
void BwDetails::Validate() const {
  const int mostAcross = MostCells(worldSize.x), mostUp = MostCells(worldSize.y);
  // Without a line between the edges there is no lane, and so no entrance.
  Require(
      nrOfCells.x >= 3 && nrOfCells.y >= 3 && nrOfCells.x <= mostAcross && nrOfCells.y <= mostUp,
      "nrOfCells",
      fmt::format("from 3 to {} across and from 3 to {} up, as many as leave each entrance's "
                  "arrow room beside the next on a painting {} x {} wide",
                  mostAcross, mostUp, worldSize.x, worldSize.y));
  Require(horFullLaneCount > 0 || verFullLaneCount > 0, "horFullLaneCount",
          "at least one full lane, without which the level has no entrance");
  // A lane is a row or a column of the grid, and each of the others is at least one cell. What
  // does not fit is left out, but not for nothing: each tunnel beyond it costs the generator a
  // hundred draws, and each partial lane a hundred tries and an error in the log. A row that asks
  // for every bound at once on the largest grid, 34 x 34 on a painting 5.29 wide, is built in 5 ms
  // at the median and 7.6 at worst of the 8 that generation may take; on 35 x 35 it takes up to 10.
  const int cells = nrOfCells.x * nrOfCells.y;
  for (const auto& [count, vertical, field] :
       {std::tuple(verFullLaneCount, true, "verFullLaneCount"),
        std::tuple(verPartialLaneCount, true, "verPartialLaneCount"),
        std::tuple(horFullLaneCount, false, "horFullLaneCount"),
        std::tuple(horPartialLaneCount, false, "horPartialLaneCount")}) {
    const int most = vertical ? nrOfCells.x : nrOfCells.y;
    Require(count >= 0 && count <= most, field,
            fmt::format("from 0 to {}, the {} of the grid", most, vertical ? "columns" : "rows"));
  }
  for (const auto& [count, field] :
       {std::pair(nrOfWhiteCrossings, "nrOfWhiteCrossings"),
        std::pair(nrOfRedCrossings, "nrOfRedCrossings"), std::pair(nrOfTunnels, "nrOfTunnels"),
        std::pair(nrOfBumps, "nrOfBumps"), std::pair(nrOfVictories, "nrOfVictories"),
        std::pair(nrOfTargets, "nrOfTargets")}) {
    Require(count >= 0 && count <= cells, field,
            fmt::format("from 0 to {}, the cells of the grid", cells));
  }
  const int mostExtra = kMostMoves - nrOfTargets;
  Require(ExtraMoves == kNoMoveLimit || ExtraMoves <= mostExtra, "ExtraMoves",
          mostExtra < 0 ? fmt::format("-1, for no limit: the counter of moves left shows at "
                                      "most {}, fewer than the level's {} targets",
                                      kMostMoves, nrOfTargets)
                        : fmt::format("-1, or at most {}, so that with the level's {} targets "
                                      "the counter of moves left shows at most {}",
                                      mostExtra, nrOfTargets, kMostMoves));
}

int BwDetails::SeedFor(int gameSeed, int levelIndex) const {
  return SeedOverwrite == kNoSeedOverwrite ? WrappingAdd(gameSeed, levelIndex) : SeedOverwrite;
}

}  // namespace vlmr::ZeduzeDuraru
