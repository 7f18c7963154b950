// The level table, data/levels/composition.json. Saved games rebuild their levels from it, so a
// change to a row changes the painting that a player comes back to.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/storage/within.h"
#include "galleries/composition/rules/moves.h"
#include "shell/save/mini_game_level_data.h"

namespace vlmr::CompositionRedBlueYellow {

// One row of the table; also describes the paintings outside the levels.
struct CompRGBPuzzleSetupData {
  int SeedOverwrite = -1;  // Any seed; -1 derives the seed from the game's.
  // Names of interludes, played before the level is built and after it is solved.
  std::vector<std::string> PreLevelCommands;
  std::vector<std::string> PostLevelCommands;
  Within<float, "1..20"> WorldWidth = 5;  // The camera frames the painting whatever its size.
  Within<float, "1..20"> WorldHeight = 5;
  // Points, not cells. 11 by 11 is the chapter title's painting, the finest that the room draws. A
  // row gives both: without them, it has nothing to be built on (kNoSize).
  Within<int, "2..11"> Cols = kNoSize;
  Within<int, "2..11"> Rows = kNoSize;
  CompRGBPuzzleMoveSet PreMoves;  // The opening, which the target and the player share.
  // A painting holds tens of planes at most; the longest level asks for 12 moves.
  Within<int, "0..30"> NrOfPreMoves = 0;
  CompRGBPuzzleMoveSet Moves;
  Within<int, "0..30"> NrOfMoves = 0;  // Also the par.
  bool CanKillWhite = true;
  bool IsDiamond = false;
  bool IsMirrored = false;
  bool IsCounterComposition = false;
  bool HideLines = false;
  bool ChooseYourOwnMoveMode = false;
  Within<float, "0..1"> LineOffsetCellSizeMultplier = 1;  // Of a cell: how far a line strays.
  Within<int, "0..40"> OverrideNiveauForMusic = 0;  // 0 follows the chapter; the music has 40.
  VLMR_FIELDS(SeedOverwrite, PreLevelCommands, PostLevelCommands, WorldWidth, WorldHeight, Cols,
              Rows, PreMoves, NrOfPreMoves, Moves, NrOfMoves, CanKillWhite, IsDiamond, IsMirrored,
              IsCounterComposition, HideLines, ChooseYourOwnMoveMode, LineOffsetCellSizeMultplier,
              OverrideNiveauForMusic)

  // A level's index is kept in saves.
  static constexpr bool kKeepsItsPlace = true;
  static constexpr int kNoSize = 0;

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
