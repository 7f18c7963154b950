// Builds a level from its record and a seed. Saves hold only the seed, so the order and the number
// of the draws may never change.
//
//   BWPaintingModel board = LevelGenerator(random, colors).Generate(details, seed, levelIndex);
#pragma once

#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

// The chances of each colour of decoration. A list that is refused keeps what the file ships.
struct BlockColors {
  static constexpr auto kFile = "settings/boogie_woogie/block_colors.json";

  std::vector<WeightedState> outerSquareTileStates{
      {TileState::BuildingRed, 3}, {TileState::BuildingBlue, 3}, {TileState::BuildingWhite, 2}};
  std::vector<WeightedState> innerSquareTileStates{{TileState::BuildingYellow, 3},
                                                   {TileState::BuildingWhite, 2}};
  std::vector<WeightedState> snakeTailStates{
      {TileState::BuildingRed}, {TileState::BuildingBlue}, {TileState::BuildingWhite}};
  VLMR_FIELDS(outerSquareTileStates, innerSquareTileStates, snakeTailStates)
  // A square's colour is picked by one draw over the total of its list, an int: from 1, since a
  // total of 0 picks nothing, with an error for each square.
  void Validate() const;
};

class LevelGenerator {
 public:
  // Unless it is 0, the debug offset replaces a level's CrossingSeedOffset.
  LevelGenerator(Random& random, const BlockColors& colors, int debugCrossingSeedOffset = 0)
      : _random(random), _colors(colors), _debugCrossingSeedOffset(debugCrossingSeedOffset) {}

  // Ready to be played: with its targets and its solution.
  BWPaintingModel Generate(const BwDetails& details, int seed, int levelIndex);

  // Everything but the targets. The model is emptied first.
  void Regenerate(BWPaintingModel& model, int seed, const BwDetails& levelSetupData);
  // Finds the solution by playing it, which spoils the model for play. Draws nothing. Answers the
  // crossings on the way to the last target; -1 on the first level, which takes entrance 0.
  static int GenerateTargets(BWPaintingModel& model, int levelIndex);

  // Scatters coloured, blocking cells along every lane.
  void GenerateCars(BWPaintingModel& model, int carsPerLine);
  TileState GetSnakeTileColor();

 private:
  Random& _random;
  const BlockColors& _colors;
  int _debugCrossingSeedOffset;
};

}  // namespace vlmr::ZeduzeDuraru
