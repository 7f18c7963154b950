// Small boards for tests.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/storage/data_file.h"
#include "galleries/boogie_woogie/rules/level_generator.h"

namespace vlmr::ZeduzeDuraru {

// These seeds lay an 11 x 11 board's lanes at 5, and at 3 and 7, both ways.
inline constexpr int kCrossSeed = 13;
inline constexpr int kHashSeed = 62;

using Placed = std::vector<std::pair<Vec2i, TileState>>;

// Its entrances, clockwise: 0 and 1 on the left (rows 3, 7), 2 and 3 on top (columns 3, 7), 4 and 5
// on the right (rows 7, 3), and 6 and 7 below (columns 7, 3).
inline BwDetails HashLevel(const Placed& crossings, bool tail = false) {
  BwDetails details{.SeedOverwrite = kHashSeed, .verFullLaneCount = 2, .horFullLaneCount = 2};
  details.snakeHasTail = tail;
  details.CrossingDataOverwrite = BWCrossingsLevelData{};
  for (const auto& [cell, kind] : crossings) {
    details.CrossingDataOverwrite->m_CrossingData[cell.x + cell.y * 11] = kind;
    details.nrOfVictories += kind == TileState::Victory;
  }
  return details;
}

// Without targets.
inline BWPaintingModel Regenerated(const BwDetails& details, int seed, int debugOffset = 0) {
  const BlockColors colors{{{TileState::BuildingRed}}, {{TileState::BuildingWhite}}, {}};
  Random random;
  BWPaintingModel model;
  LevelGenerator(random, colors, debugOffset).Regenerate(model, seed, details);
  return model;
}

inline BWPaintingModel HashBoard(const Placed& crossings, bool tail = false) {
  return Regenerated(HashLevel(crossings, tail), kHashSeed);
}

// As the gallery builds it, as its fifth level.
inline BWPaintingModel Generated(const BwDetails& level, int seed) {
  Random random;
  return LevelGenerator(random, LoadData<BlockColors>(BlockColors::kFile)).Generate(level, seed, 4);
}

inline int FirstSeed(const std::function<bool(int)>& isWanted) {
  for (int seed = 0; seed < 10'000; ++seed) {
    if (isWanted(seed)) return seed;
  }
  throw std::runtime_error("No seed gives such a level");
}

// The first seed on which the last cube of the solution, sent first, fills a target and spoils an
// earlier one, so that the board is stuck.
inline int SpoilingSeed(const BwDetails& level) {
  return FirstSeed([&](int seed) {
    BWPaintingModel model = Generated(level, seed);
    const Vec2i stop = model.ExecuteEntrance(model.TargetsEntrances.back());
    if (!model.IsTarget(stop)) return false;
    model.SetStaticData(stop, TileState::FilledTarget);
    return !model.CanPuzzleBeSolved();
  });
}

// The static grid, top row first.
inline std::string Picture(const BWPaintingModel& model) {
  using enum TileState;
  constexpr std::pair<TileState, char> kSigns[] = {
      {BoogieTarget, 'X'},  {ClockWiseBlock, 'R'}, {CounterClockWiseBlock, 'L'},
      {BounceBlock, 'B'},   {Tunnel, 'T'},         {Victory, 'V'},
      {Road, '+'},          {BuildingRed, 'r'},    {BuildingBlue, 'b'},
      {BuildingWhite, 'w'}, {BuildingYellow, 'y'}};
  std::string picture;
  for (int y = model.GetHeight() - 1; y >= 0; --y) {
    picture += '\n';
    for (int x = 0; x < model.GetWidth(); ++x) {
      const auto sign = std::ranges::find_if(kSigns, [&](const auto& entry) {
        return IsState(model.GetStaticState({x, y}), entry.first);
      });
      picture += sign == std::end(kSigns) ? '.' : sign->second;
    }
  }
  return picture;
}

}  // namespace vlmr::ZeduzeDuraru
