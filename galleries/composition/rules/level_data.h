// The level table, data/levels/composition.json. Saved games rebuild their levels from it, so a
// change to a row changes the painting that a player comes back to.
#pragma once

#include "core/singletons/singleton_asset.h"
#include "engine/storage/within.h"
#include "galleries/composition/rules/moves.h"
#include "shell/save/mini_game_level_data.h"

namespace vlmr::CompositionRedBlueYellow {

// The first levels are drawn on a smaller canvas whatever their row's size, to leave room for the
// two signs.
inline constexpr int kLevelsWithSigns = 2;
inline constexpr float kSmallPaintingSide = 4;

// One row of the table; also describes the paintings outside the levels.
struct CompRGBPuzzleSetupData {
  int SeedOverwrite = -1;  // Any seed; -1 derives the seed from the game's.
  // Names of interludes, played before the level is built and after it is solved.
  std::vector<std::string> PreLevelCommands;
  std::vector<std::string> PostLevelCommands;
  // World units; each painting hangs at a fixed place, with its canvas. Wider, the player's
  // painting covers the move indicators, which a level of chosen moves is played by; taller, the
  // undo and reset buttons. Below the least, the cells of 11 points come within the gap by which
  // planes count as neighbours (kNeighbourGap), and a colour around a plane reaches planes that it
  // does not touch.
  Within<float, "0.31..5.2"> WorldWidth = 5;
  Within<float, "0.31..5.5"> WorldHeight = 5;
  // Points, not cells. A row gives both: without them, it has nothing to be built on (kNoSize).
  // Below 2 a painting has no cell. Beyond 11, a cell is narrower than the thickest lines
  // (CompRGBVisualSetupData) allow for, and a plane of one cell is hidden under the lines beside
  // it.
  Within<int, "2..11"> Cols = kNoSize;
  Within<int, "2..11"> Rows = kNoSize;
  CompRGBPuzzleMoveSet PreMoves;  // The opening, which the target and the player share.
  // Each is a step of generation, in the frame that builds the level; 30 of each on 11 by 11
  // points are generated and played. The longest level asks for 12.
  Within<int, "0..30"> NrOfPreMoves = 0;
  CompRGBPuzzleMoveSet Moves;
  Within<int, "0..30"> NrOfMoves = 0;  // Also the par.
  bool CanKillWhite = true;
  bool IsDiamond = false;
  bool IsMirrored = false;
  bool IsCounterComposition = false;
  bool HideLines = false;
  bool ChooseYourOwnMoveMode = false;
  // Of a cell: how far a line may stray. It moves nothing that is drawn or played, so any value
  // plays.
  float LineOffsetCellSizeMultplier = 1;
  // 0 or less follows the chapter; the music takes its 40 for any more.
  int OverrideNiveauForMusic = 0;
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
  // Known as the table is read, for its check.
  bool drawnOnTheSmallerCanvas = false;

  void Validate() const;
  void TakePlace(std::size_t index) { drawnOnTheSmallerCanvas = index < kLevelsWithSigns; }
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
