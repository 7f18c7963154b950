// The level table, data/levels/composition.json. Saved games rebuild their levels from it, so a
// change to a row changes the painting that a player comes back to.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "galleries/composition/rules/moves.h"
#include "shell/save/mini_game_level_data.h"

namespace vlmr::CompositionRedBlueYellow {

// One row of the table; also describes the paintings outside the levels.
struct CompRGBPuzzleSetupData {
  int SeedOverwrite = -1;  // -1 derives the seed from the game's.
  // Names of interludes, played before the level is built and after it is solved.
  std::vector<std::string> PreLevelCommands;
  std::vector<std::string> PostLevelCommands;
  float WorldWidth = 5;
  float WorldHeight = 5;
  int Cols = 0;  // Points, not cells.
  int Rows = 0;
  CompRGBPuzzleMoveSet PreMoves;  // The opening, which the target and the player share.
  int NrOfPreMoves = 0;
  CompRGBPuzzleMoveSet Moves;
  int NrOfMoves = 0;  // Also the par.
  bool CanKillWhite = true;
  bool IsDiamond = false;
  bool IsMirrored = false;
  bool IsCounterComposition = false;
  bool HideLines = false;
  bool ChooseYourOwnMoveMode = false;
  float LineOffsetCellSizeMultplier = 1;
  int OverrideNiveauForMusic = 0;  // 0 or less follows the chapter.
  VLMR_FIELDS(SeedOverwrite, PreLevelCommands, PostLevelCommands, WorldWidth, WorldHeight, Cols,
              Rows, PreMoves, NrOfPreMoves, Moves, NrOfMoves, CanKillWhite, IsDiamond, IsMirrored,
              IsCounterComposition, HideLines, ChooseYourOwnMoveMode, LineOffsetCellSizeMultplier,
              OverrideNiveauForMusic)

  // A level's index is kept in saves.
  static constexpr bool kKeepsItsPlace = true;

  // Written while a level is set up, never authored.
  Vec3 CenterWorldPos;
  Vec3 BackgroundScale{1, 1, 1};

  void Validate() const;
  // All but the two command lists and CanKillWhite.
  void CopyFrom(const CompRGBPuzzleSetupData& row);
};

struct CompRGBLevelData : SingletonAsset<CompRGBLevelData>, MiniGameLevelData {
  static constexpr auto kFile = "levels/composition.json";

  std::vector<CompRGBPuzzleSetupData> Levels;
  VLMR_FIELDS(Levels)

  int Count() const { return static_cast<int>(Levels.size()); }
};

}  // namespace vlmr::CompositionRedBlueYellow
