/*
 * Turns a level's record and a seed into a board, then finds its solution by playing it.
 * Regenerate empties the model and passes it through the stages, which share one random source, so
 * an extra draw in one stage shifts what the later ones get. GenerateTargets runs on a copy,
 * because its runs block cells, and the targets are then copied back to the clean board.
 */
#include "galleries/boogie_woogie/rules/level_generator.h"

#include <limits>

#include "core/helpers/list_extensions.h"
#include "galleries/boogie_woogie/rules/generator_stages.h"

namespace vlmr::ZeduzeDuraru {
namespace {

struct TargetChoice {
  int entrance = -1;
  int crossings = -1;
};

// The first of the runs with the most crossings that keeps to the limit and rests on plain road.
TargetChoice TryFindTarget(BWPaintingModel& model, const std::vector<int>& candidates) {
  TargetChoice best;
  for (const int entrance : candidates) {
    const CubeRun run = model.SimulateRun(entrance);
    const bool fits = run.StopCell() != kStopCell && !model.IsUsedCrossing(run.StopCell()) &&
                      run.crossings <= model.Details().maxNrOfCrossingsPerTarget;
    // The comparison is strict, so a tie goes to the earlier entrance. Starting from -1 lets a run
    // without crossings win too.
    if (fits && run.crossings > best.crossings) best = {entrance, run.crossings};
  }
  return best;
}

std::vector<int> CandidateEntrances(const BWPaintingModel& model) {
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(model.Entrances); ++i) {
    if (!ListExtensions::Contains(model.Details().entranceIndicesToSkip, i)) {
      candidates.push_back(i);
    }
  }
  return candidates;
}

void RequireUsableTotal(std::span<const WeightedState> list, std::string_view field) {
  const std::int64_t total = BWGridTile::TotalWeight(list);
  Require(total >= 1 && total <= std::numeric_limits<int>::max(), field,
          "weights whose total is from 1 to 2147483647");
}

}  // namespace

void BlockColors::Validate() const {
  RequireUsableTotal(outerSquareTileStates, "outerSquareTileStates");
  RequireUsableTotal(innerSquareTileStates, "innerSquareTileStates");
}

BWPaintingModel LevelGenerator::Generate(const BwDetails& details, int seed, int levelIndex) {
  BWPaintingModel model;
  Regenerate(model, seed, details);
  BWPaintingModel throwaway = model;
  GenerateTargets(throwaway, levelIndex);
  throwaway.CopyTargetsTo(model);
  return model;
}

void LevelGenerator::Regenerate(BWPaintingModel& model, int seed, const BwDetails& levelSetupData) {
  model.Create(levelSetupData);
  model.SetActiveData(GridType::StaticData);
  _random.Seed(seed);
  for (BWGridTile& tile : model.StaticData()) {
    SetState(tile.state, TileState::Backdrop | TileState::NonWalkable);
  }
  GenerateLanes(model, _random);
  CaculateRectsBetweenLanes(model);

  // The last offset that is not 0 wins: seed 7 with offsets 3 and 5 reseeds to 10, then to 12.
  // With both at 0 the crossings go on from the draws that the lanes have left.
  for (const int offset : {levelSetupData.CrossingSeedOffset, _debugCrossingSeedOffset}) {
    if (offset != 0) _random.Seed(WrappingAdd(seed, offset));
  }
  // Hand-placed crossings also skip the stage for victories.
  if (levelSetupData.CrossingDataOverwrite) {
    OverwriteCrossing(model, _random, *levelSetupData.CrossingDataOverwrite);
  } else {
    GenerateCrossings(model, _random);
    GenerateVictories(model, _random);
  }
  GenerateSquares(model, _random, _colors);
}

int LevelGenerator::GenerateTargets(BWPaintingModel& model, int levelIndex) {
  model.TargetsData.clear();
  model.TargetsEntrances.clear();
  std::vector<int> candidates = CandidateEntrances(model);
  TargetChoice choice;
  for (int i = 0; i < model.Details().nrOfTargets && !candidates.empty(); ++i) {
    choice = levelIndex == 0 ? TargetChoice{.entrance = 0} : TryFindTarget(model, candidates);
    if (choice.entrance < 0) {
      LogError("Tried all entrances, couldn't do any more cubes. Increase lane-count");
      break;
    }
    // On level index 0 no simulation has come before, so the grid to play on is chosen here. The
    // stop is blocked by the run, and later searches meet that changed board; the targets are
    // therefore stored in the order of the solution.
    model.SetActiveData(GridType::StaticData);
    const Vec2i stop = model.ExecuteEntrance(choice.entrance);
    LogInfo("[GenerateTargets] Max encountered crossings: {}", choice.crossings);
    // A run without a stop uses up one of the nrOfTargets turns and adds no target.
    if (stop == kStopCell) continue;
    model.SetStaticData(stop, TileState::BoogieTarget);
    model.TargetsData.push_back(model.GetCellIndex(stop));
    model.TargetsEntrances.push_back(choice.entrance);
    std::erase(candidates, choice.entrance);
  }
  // This is also -1 when the last search found no entrance, even if earlier targets were placed.
  return choice.crossings;
}

void LevelGenerator::GenerateCars(BWPaintingModel& model, int carsPerLine) {
  for (const auto* lanes : {&model.HorLanes, &model.VertLanes}) {
    for (const Lane& lane : *lanes) {
      // LaneCells throws for edge lanes, so they have to be passed over first.
      if (lane.IsEdge()) continue;
      std::vector<Vec2i> free = lane.LaneCells();
      for (int i = 0; i < carsPerLine && !free.empty(); ++i) {
        // Taking the cell out of the list keeps two cars of one lane apart. A cell where two lanes
        // meet is in both lists, and can be drawn twice.
        const Vec2i cell = ListExtensions::GetRandomValueAndRemove(_random, free);
        const TileState color = BWGridTile::GetRandomCarWithWeigts(_random, 0, 1, 1, 1);
        model.SetStaticData(cell, color | TileState::NonWalkable);
      }
    }
  }
}

TileState LevelGenerator::GetSnakeTileColor() {
  return BWGridTile::GetRandomWeightedTileState(_random, _colors.snakeTailStates);
}

}  // namespace vlmr::ZeduzeDuraru
