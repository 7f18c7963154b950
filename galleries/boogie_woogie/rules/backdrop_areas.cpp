/*
 * Measures the rectangles of backdrop between lanes and finds the lanes around a position. For
 * each cell the scan runs one Flood, which asks the strategy through Init, CheckTile and Finalize
 * and records its progress as marks in the static grid. The marks carry over from flood to flood,
 * so a region that was already measured gives no second rectangle. They are removed only after the
 * whole scan, and then the list is sorted.
 */
#include "galleries/boogie_woogie/rules/backdrop_areas.h"

#include "engine/base/log.h"
#include "galleries/boogie_woogie/rules/generator_stages.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr TileState kFloodMarks = TileState::INTERNAL_FLOOD_CLOSED | TileState::INTERNAL_FLOOD_OPEN;
constexpr int kTallArea = 4;

// Not transitive: three areas can precede each other in a circle.
bool Precedes(const RectInt& a, const RectInt& b) {
  // The circle in numbers, as width x height: 3 x 4 precedes 2 x 10 by width, 2 x 10 precedes 5 x
  // 3 by area (20 over 15), and 5 x 3 precedes 3 x 4 by area (15 over 12).
  if (a.height < kTallArea || b.height < kTallArea) {
    return std::pair(a.Area(), a.width) > std::pair(b.Area(), b.width);
  }
  return std::pair(a.width, a.Area()) > std::pair(b.width, b.Area());
}

}  // namespace

void FindWhitespaceRectsFlood::Init(std::vector<AiFloodTile>& startTiles, const IAIGrid&) {
  // One strategy object serves every start cell, so the sizes of the flood before must go. If the
  // start is then refused they stay 0, and Finalize answers false.
  _maxWidth = _maxHeight = 0;
  startTiles.push_back(_startPos);
}

FloodState FindWhitespaceRectsFlood::CheckTile(AiFloodTile tile, const IAIGrid& grid) {
  if (IsNotState(grid.GetState(tile.x, tile.y), TileState::Backdrop))
    return FloodState::InvalidTile;
  // Only cells right of the start widen the rectangle: from a start at x = 2, a tile at x = 4
  // gives 4 - 2 + 1 = 3, while one at x = 1 gives 0 and changes nothing.
  _maxWidth = std::max(_maxWidth, tile.x - _startPos.x + 1);
  _maxHeight = std::max(_maxHeight, tile.y - _startPos.y + 1);
  return FloodState::ValidTile;
}

bool Flood(BWPaintingModel& model, AiFlood& flood) {
  std::vector<AiFloodTile> startTiles, open;
  // Answers whether the flood goes on.
  const auto offer = [&](Vec2i cell) {
    // The bounds are tested before the state is read. A cell that is passed by does not end the
    // flood.
    if (!model.InGrid(cell) || IsState(model.GetStaticState(cell), kFloodMarks)) return true;
    const FloodState verdict = flood.CheckTile(cell, model);
    if (verdict == FloodState::Done) return false;
    const bool taken = verdict == FloodState::ValidTile;
    if (taken) open.push_back(cell);
    // Refused cells are marked as well, so that a lane cell is not checked again from each of its
    // neighbours.
    model.SetStaticData(cell,
                        taken ? TileState::INTERNAL_FLOOD_OPEN : TileState::INTERNAL_FLOOD_CLOSED);
    return true;
  };

  flood.Init(startTiles, model);
  bool going = std::ranges::all_of(startTiles, offer);
  while (going && !open.empty()) {
    const Vec2i cell = open.back();
    open.pop_back();
    model.SetStaticData(cell, TileState::INTERNAL_FLOOD_CLOSED);
    // The && stops at the first Done, and the neighbours after it are not offered.
    going = offer(cell + Vec2i(0, 1)) && offer(cell + Vec2i(1, 0)) && offer(cell - Vec2i(0, 1)) &&
            offer(cell - Vec2i(1, 0));
  }
  return flood.Finalize(model);
}

// By insertion, because a library sort needs a transitive comparison.
void SortAreas(std::vector<RectInt>& areas) {
  for (std::size_t next = 1; next < areas.size(); ++next) {
    // The swaps end whatever the comparison says, because i only falls. In a circle the result
    // depends on the order of the input.
    for (std::size_t i = next; i > 0 && Precedes(areas[i], areas[i - 1]); --i) {
      std::swap(areas[i], areas[i - 1]);
    }
  }
}

void CaculateRectsBetweenLanes(BWPaintingModel& model) {
  FindWhitespaceRectsFlood flood;
  for (int x = 0; x < model.GetWidth(); ++x) {
    for (int y = 0; y < model.GetHeight(); ++y) {
      flood.Set({x, y});
      if (Flood(model, flood)) model.Rects.push_back(flood.GetRect());
    }
  }
  // Clearing any earlier would let every cell of a region start a rectangle of its own.
  for (BWGridTile& tile : model.StaticData()) UnsetState(tile.state, kFloodMarks);
  SortAreas(model.Rects);
}

const NeighbourLanes NeighbourLanes::Empty{};

NeighbourLanes GetNeighbourLanesFromPos(const BWPaintingModel& model, Vec2 worldPos) {
  const Vec2i start = model.GetGridPos(worldPos);
  if (!model.InGrid(start) || model.IsRoad(start)) return NeighbourLanes::Empty;
  const auto laneTowards = [&](Vec2i step) {
    Vec2i cell = start;
    while (model.InGrid(cell) && !model.IsRoad(cell)) cell += step;
    // The walk ends on a lane or outside the grid, and only the first counts. From (3,4) with a
    // lane in row 6, the step (0,1) stops at (3,6) and gives 6.
    return model.InGrid(cell) ? cell : Vec2i(-1);
  };
  const NeighbourLanes lanes{laneTowards({0, 1}).y, laneTowards({0, -1}).y, laneTowards({-1, 0}).x,
                             laneTowards({1, 0}).x};
  LogInfo("Lanes around ({},{}): rows {} and {}, columns {} and {}", start.x, start.y, lanes.YDown,
          lanes.YTop, lanes.XLeft, lanes.XRight);
  return lanes;
}

}  // namespace vlmr::ZeduzeDuraru
