/*
 * Paints decorative squares, starting from backdrop cells. Each drawn seed grows up and down and
 * then sideways, and the resulting rectangle is filled with an outer colour and, further in, an
 * inner one. Lanes and crossings must be on the static grid before, as they are what stops the
 * growth.
 */
#include "core/helpers/hv_random.h"
#include "galleries/boogie_woogie/rules/generator_stages.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// A painting on which the backdrop takes this many tries to find is full.
constexpr int kCrowdedAfter = 50;

std::optional<Vec2i> DrawBackdropCell(const BWPaintingModel& model, Random& random) {
  for (int pairs = 1; pairs <= kMaxDraws; ++pairs) {
    const int x = random.Int(0, model.GetWidth());
    const int y = random.Int(0, model.GetHeight());
    if (IsNotState(model.GetStaticState({x, y}), TileState::Backdrop)) continue;
    // A hit on try 49 is still used. One on try 50 or later answers nothing, and the caller then
    // adds no more squares.
    if (pairs < kCrowdedAfter) return Vec2i(x, y);
    break;
  }
  return std::nullopt;
}

// Spends the budget along the step until something is in the way, and the rest against it. Answers
// the first and the last cell.
std::pair<Vec2i, Vec2i> Grow(const BWPaintingModel& model, Vec2i seed, Vec2i step, int budget) {
  const auto isFree = [&](Vec2i cell) {
    return model.InGrid(cell) && !model.IsRoad(cell) && !model.IsUsedCrossing(cell);
  };
  Vec2i first = seed, last = seed;
  // With a budget of 4 and 3 free cells ahead, last moves 3 and first moves back 1. A budget of
  // zero or less leaves just the seed, and a height of 2 can draw -1.
  for (; budget > 0 && isFree(last + step); --budget) last += step;
  for (; budget > 0 && isFree(first - step); --budget) first -= step;
  return {first, last};
}

void Fill(BWPaintingModel& model, Vec2i min, Vec2i max, TileState color) {
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) model.SetStaticData({x, y}, color);
  }
}

void AddSquare(BWPaintingModel& model, Random& random, const BlockColors& colors, Vec2i seed) {
  const auto [bottom, top] = Grow(model, seed, {0, 1}, random.Int(3, 6));
  const int height = top.y - bottom.y + 1;
  const int widthBudget =
      height == 1 ? random.Int(2, 5) : random.Int(height / 2 - 2, height / 2 + 2);
  const auto [left, right] = Grow(model, seed, {1, 0}, widthBudget);
  // The size is one less than the count of cells, so that Max() is the last cell: columns 2 to 5
  // give a width of 3.
  const RectInt square{left.x, bottom.y, right.x - left.x, top.y - bottom.y};
  model.Squares.push_back(square);

  const auto outer = BWGridTile::GetRandomWeightedTileState(random, colors.outerSquareTileStates);
  const int innerOffset = random.Int(height / 3 - 1, height / 3 + 1);
  const auto inner = BWGridTile::GetRandomWeightedTileState(random, colors.innerSquareTileStates);
  Fill(model, square.Min(), square.Max(), outer);
  // In a square two cells wide the inner minimum passes the maximum, and Fill paints nothing.
  Fill(model, square.Min() + Vec2i(1, 2), square.Max() - Vec2i(1, 1 + innerOffset), inner);
}

}  // namespace

void GenerateSquares(BWPaintingModel& model, Random& random, const BlockColors& colors) {
  const int count = HVRandom::RangeMinMax(random, model.Details().nrOfSquaresMinMax, true);
  for (int i = 0; i < count; ++i) {
    const std::optional<Vec2i> seed = DrawBackdropCell(model, random);
    if (!seed) return;
    AddSquare(model, random, colors, *seed);
  }
}

}  // namespace vlmr::ZeduzeDuraru
