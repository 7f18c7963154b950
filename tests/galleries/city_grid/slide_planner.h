// Finds the swipes that lead somewhere, under the block's own rule.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/helpers/list_extensions.h"
#include "galleries/city_grid/rules/slide.h"

namespace vlmr::DarIrovUved {

// The first of the fewest slides of which the last passes over one of the targets.
inline std::optional<Side> FirstSlideTowards(const NYCLevelGrid& grid, Vec2i from,
                                             const std::vector<Vec2i>& targets) {
  std::vector<bool> seen(grid.NrOfCells());
  std::deque<std::pair<Vec2i, std::optional<Side>>> stops{{from, std::nullopt}};
  for (; !stops.empty(); stops.pop_front()) {
    const auto [stop, first] = stops.front();
    for (const Side side : kSides) {
      const std::vector<Vec2i> cells = TraceSlide(grid, stop, side);
      for (const Vec2i& cell : cells) {
        if (ListExtensions::Contains(targets, cell)) return first.value_or(side);
      }
      if (cells.empty() || seen[grid[cells.back()].gridIndex]) continue;
      seen[grid[cells.back()].gridIndex] = true;
      stops.emplace_back(cells.back(), first.value_or(side));
    }
  }
  return std::nullopt;
}

}  // namespace vlmr::DarIrovUved
