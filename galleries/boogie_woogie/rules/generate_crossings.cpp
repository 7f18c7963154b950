/*
 * Puts crossings on the static grid, where the lanes must already be painted. They come either at
 * random, on the intersections of the lanes, or from a level's own list of cell indices. Both ways
 * mark the cell through Place, note it in the layout's list for its kind, and link tunnels in
 * pairs by cell index. Victories are drawn separately, from all the road cells.
 */
#include "core/helpers/list_extensions.h"
#include "galleries/boogie_woogie/rules/generator_stages.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

namespace {

using Cells = std::vector<Vec2i>;

void Place(BWPaintingModel& model, Vec2i cell, TileState kind) {
  model.UnsetStaticData(cell, UnusedCrossing);
  model.SetStaticData(cell, kind | UsedCrossing);
}

// Each end stores the other's index, so the link can be followed from both sides.
void MakePartners(BWPaintingModel& model, Vec2i start, Vec2i end) {
  model.StaticData()[start].destinationIndex = model.GetCellIndex(end);
  model.StaticData()[end].destinationIndex = model.GetCellIndex(start);
}

bool InLine(Vec2i a, Vec2i b) { return a.x == b.x || a.y == b.y; }

// By column, then by row. The end of a partial lane on another lane counts.
Cells MarkIntersections(BWPaintingModel& model) {
  Cells intersections;
  for (const Lane& column : model.VertLanes) {
    for (const Lane& row : model.HorLanes) {
      // Edge lanes stand in the lists as borders and are not painted as road themselves, so
      // meeting one makes no crossing.
      if (column.IsEdge() || row.IsEdge()) continue;
      if (!row.Reaches(column.Line()) || !column.Reaches(row.Line())) continue;
      intersections.emplace_back(column.Line(), row.Line());
      model.SetStaticData(intersections.back(), UnusedCrossing);
    }
  }
  return intersections;
}

// Tunnels form a chain: the first starts in line with a turn, and each further one in line with the
// end of the last.
bool MayStartTunnel(const BWPaintingModel& model, Vec2i cell, bool firstAttempt) {
  const Cells& ends = model.TunnelEndCrossings;
  // When the first attempt placed nothing there is no chain to continue, and a later one may start
  // anywhere.
  if (!firstAttempt) return ends.empty() || InLine(cell, ends.back());
  const auto inLine = [cell](Vec2i turn) { return InLine(cell, turn); };
  return (model.CsCrossings.empty() && model.CcsCrossings.empty()) ||
         std::ranges::any_of(model.CsCrossings, inLine) ||
         std::ranges::any_of(model.CcsCrossings, inLine);
}

// Prefers an end that shares neither column nor row with the start: for (3, 5) it passes over (3,
// 9) and (7, 5) but takes (7, 9). The candidates must not be empty, which the caller ensures by
// asking for two before it takes the start.
Vec2i TakeTunnelEnd(Random& random, Cells& candidates, Vec2i start) {
  const auto index = DrawIndexUntil(random, candidates.size(),
                                    [&](int i) { return !InLine(candidates[i], start); });
  if (index) return ListExtensions::TakeAt(candidates, *index);
  LogWarning(
      "[GenerateCrossings] Couldn't find tunnels with != x AND y, falling back to just any ending");
  return ListExtensions::GetRandomValueAndRemove(random, candidates);
}

void GenerateTunnels(BWPaintingModel& model, Random& random, Cells candidates) {
  // A cube leaves a tunnel the way it was going, so every side needs a road.
  std::erase_if(candidates, [&](Vec2i cell) {
    // IsRoad is false outside the grid, so cells at the rim need no check of their own. An
    // intersection where a partial lane ends is dropped here too.
    return !std::ranges::all_of(kDirections, [&](Direction dir) {
      return model.IsRoad(cell + BWDirectionHelpers::StepOf(dir));
    });
  });
  for (int attempt = 0; attempt < model.Details().nrOfTunnels && candidates.size() >= 2;
       ++attempt) {
    const auto index = DrawIndexUntil(random, candidates.size(), [&](int i) {
      return MayStartTunnel(model, candidates[i], attempt == 0);
    });
    // A failed draw still uses up its attempt, so there can be fewer tunnels than the level asks
    // for.
    if (!index) continue;
    const Vec2i start = ListExtensions::TakeAt(candidates, *index);
    const Vec2i end = TakeTunnelEnd(random, candidates, start);
    Place(model, start, Tunnel);
    Place(model, end, Tunnel);
    model.TunnelStartCrossings.push_back(start);
    model.TunnelEndCrossings.push_back(end);
    MakePartners(model, start, end);
  }
}

// None for what belongs in no list.
Cells* ListFor(BWPaintingModel& model, TileState kind) {
  Cells &starts = model.TunnelStartCrossings, &ends = model.TunnelEndCrossings;
  switch (kind) {
    case BounceBlock: return &model.BumpCrossings;
    case ClockWiseBlock: return &model.CsCrossings;
    case CounterClockWiseBlock: return &model.CcsCrossings;
    // Tunnels alternate: with equally long lists the next one is a start, and the one after it an
    // end.
    case Tunnel: return starts.size() == ends.size() ? &starts : &ends;
    case Victory: return &model.VictoryCrossings;
    case None: return nullptr;
    default:
      LogInfo("[BWPaintingModel::OverwriteCrossing] Add {} to switch-case", StateName(kind));
      return nullptr;
  }
}

}  // namespace

void OverwriteCrossing(BWPaintingModel& model, Random& random, const BWCrossingsLevelData& placed) {
  for (const auto& [index, kind] : placed.m_CrossingData) {
    if (!model.StaticData().InsideGrid(index)) continue;
    const Vec2i cell = model.GetCellFromIndex(index);
    Place(model, cell, kind);
    if (Cells* list = ListFor(model, kind)) list->push_back(cell);
  }
  // A copy, because drawing partners removes them, and the model must keep its own list.
  Cells ends = model.TunnelEndCrossings;
  if (ends.size() != model.TunnelStartCrossings.size()) {
    // With an odd number of tunnels the cells stay placed, but none of them gets a partner.
    return LogError("[BWPaintingModel::OverwriteCrossing] Tunnelstarts and end are not equal!");
  }
  for (const Vec2i& start : model.TunnelStartCrossings) {
    MakePartners(model, start, ListExtensions::GetRandomValueAndRemove(random, ends));
  }
}

// The turns come before the tunnels, whose first start is sought in line with one. Each draw
// removes its cell, so no intersection gets two kinds, and the later kinds go short when cells run
// out: with 5 intersections and counts of 2, 2 and 3, one bump is placed and no tunnel.
void GenerateCrossings(BWPaintingModel& model, Random& random) {
  Cells candidates = MarkIntersections(model);
  const auto scatter = [&](TileState kind, int count) {
    for (int i = 0; i < count && !candidates.empty(); ++i) {
      const Vec2i cell = ListExtensions::GetRandomValueAndRemove(random, candidates);
      Place(model, cell, kind);
      // Safe to dereference only because the kinds scattered below all have a list.
      ListFor(model, kind)->push_back(cell);
    }
  };
  scatter(CounterClockWiseBlock, model.Details().nrOfWhiteCrossings);
  scatter(ClockWiseBlock, model.Details().nrOfRedCrossings);
  scatter(BounceBlock, model.Details().nrOfBumps);
  GenerateTunnels(model, random, std::move(candidates));
}

// One may replace a crossing, which keeps its marks and its place in its own list.
void GenerateVictories(BWPaintingModel& model, Random& random) {
  // Any road cell will do, not just intersections, and each is drawn at most once.
  Cells candidates;
  for (int x = 0; x < model.GetWidth(); ++x) {
    for (int y = 0; y < model.GetHeight(); ++y) {
      if (model.IsRoad({x, y})) candidates.emplace_back(x, y);
    }
  }
  for (int i = 0; i < model.Details().nrOfVictories && !candidates.empty(); ++i) {
    const Vec2i cell = ListExtensions::GetRandomValueAndRemove(random, candidates);
    model.SetStaticData(cell, UsedCrossing | Victory);
    model.VictoryCrossings.push_back(cell);
  }
}

}  // namespace vlmr::ZeduzeDuraru
