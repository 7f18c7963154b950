// What a designer writes of a level. The rest comes from the level's seed.
#pragma once

#include <memory>

#include "engine/storage/within.h"
#include "galleries/boogie_woogie/rules/bw_color_palette.h"
#include "galleries/boogie_woogie/rules/custom_data.h"
#include "shell/save/mini_game_level_data.h"

namespace vlmr::ZeduzeDuraru {

inline constexpr int kNoSeedOverwrite = -1;
inline constexpr int kNoMoveLimit = -1;

// Hand-placed crossings, by cell index. In the level table: {"60": "ClockWiseBlock"}.
struct BWCrossingsLevelData {
  std::map<int, TileState> m_CrossingData;
};
void ReadJson(const Json& json, BWCrossingsLevelData& crossings, Reading& reading);

struct BwDetails {
  static constexpr bool kKeepsItsPlace = true;  // A level's index is kept in saves.
  int SeedOverwrite = kNoSeedOverwrite;
  int CrossingSeedOffset = 0;  // Rerolls the crossings and squares, and keeps the lanes.
  // Names among the scene's commands.
  std::vector<std::string> PreLevelCommands, PostLevelCommands;
  std::vector<CustomDataEntry> CustomData;

  Vec2i nrOfCells{11, 11};
  // World units. The grid's cells are limited by it (bw_details.cpp), and the generation of a row
  // that asks for every bound at once on those of 5.29, 34 each way, keeps within its 8 ms; the
  // painting then still fits every shape of window beside its counters and buttons. The least
  // leaves the arrows of the least grid, 3 cells, their room: one and a half arrow widths.
  Within<Vec2, "0.45375..5.29"> worldSize{5, 5};
  // World units: where the largest painting stands, and in depth between the camera's planes
  // (bw_details.cpp).
  Vec3 Position;

  std::shared_ptr<const BWColorPalette> ColorPalette;  // Filled in when the level opens.

  int verFullLaneCount = 0, verPartialLaneCount = 0;
  int horFullLaneCount = 0, horPartialLaneCount = 0;
  // Any pair plays: squares beyond the free cells are left out, a count of 0 or less lays none, and
  // a reversed pair gives its least.
  Within<Vec2i, "-2147483648..2147483647"> nrOfSquaresMinMax;

  // When set, the five counts below generate nothing.
  std::optional<BWCrossingsLevelData> CrossingDataOverwrite;
  int nrOfWhiteCrossings = 0;  // Counter-clockwise.
  int nrOfRedCrossings = 0;    // Clockwise.
  int nrOfTunnels = 0;         // Pairs.
  int nrOfBumps = 0;
  int nrOfVictories = 0;

  std::vector<int> entranceIndicesToSkip;  // Never part of the solution.
  int nrOfTargets = 1;
  // A bound on a run's count of crossings: any count plays, and one beyond the cells of the grid
  // passes every run.
  Within<int, "0..2147483647"> maxNrOfCrossingsPerTarget = 0;
  bool snakeHasTail = false;
  // Beyond one for each target, or kNoMoveLimit. The counter of moves left shows three digits on
  // every shape of window, so that with the targets they are at most 999 (bw_details.cpp).
  Within<int, "-1..999"> ExtraMoves = 0;

  std::vector<std::string> storyTexts;  // Terms.
  bool isNight = false, isRaining = false;
  // The music's LevelIndex runs from 0 to 100, and plays a number beyond at its nearer end.
  int overrideNiveauForAudio = 0;

  VLMR_FIELDS(SeedOverwrite, CrossingSeedOffset, PreLevelCommands, PostLevelCommands, CustomData,
              nrOfCells, worldSize, Position, verFullLaneCount, verPartialLaneCount,
              horFullLaneCount, horPartialLaneCount, nrOfSquaresMinMax, CrossingDataOverwrite,
              nrOfWhiteCrossings, nrOfRedCrossings, nrOfTunnels, nrOfBumps, nrOfVictories,
              entranceIndicesToSkip, nrOfTargets, maxNrOfCrossingsPerTarget, snakeHasTail,
              ExtraMoves, storyTexts, isNight, isRaining, overrideNiveauForAudio)
  void Validate() const;

  int SeedFor(int gameSeed, int levelIndex) const;
  int MoveLimit() const { return ExtraMoves == kNoMoveLimit ? 100'000 : ExtraMoves + nrOfTargets; }

  template <typename T>
  std::vector<T> AllCustomData() const {
    std::vector<T> found;
    for (const CustomDataEntry& entry : CustomData) {
      if (const T* value = std::get_if<T>(&entry)) found.push_back(*value);
    }
    return found;
  }
  template <typename T>
  std::optional<T> FirstCustomData() const {
    const std::vector<T> all = AllCustomData<T>();
    return all.empty() ? std::nullopt : std::optional(all.front());
  }
};

// Reads the record, and then what indexes the level that the record builds: a hand-placed
// crossing beyond the grid, an entrance to skip that no seed builds, and a move to an entrance that
// some seed lacks are each told and left out. Where the grid or a lane count fell back to its
// default, its own report tells the slip, and what names places beyond the default is kept. A place
// out of view keeps its default.
void ReadJson(const Json& json, BwDetails& details, Reading& reading);

struct BWLevelData : MiniGameLevelData {
  static constexpr auto kFile = "levels/boogie_woogie.json";

  std::vector<BwDetails> levels;
  VLMR_FIELDS(levels)
};

}  // namespace vlmr::ZeduzeDuraru
