/*
 * Lists the cells that a lane covers, along its length.
 */
#include "galleries/boogie_woogie/rules/lane.h"

#include <stdexcept>

namespace vlmr::ZeduzeDuraru {

std::vector<Vec2i> Lane::LaneCells() const {
  if (IsEdge()) throw std::logic_error("Shouldnt iterate edgecells");
  std::vector<Vec2i> cells;
  for (int along = Start(); along < End(); ++along) {
    cells.push_back(IsHorizontal() ? Vec2i(along, Line()) : Vec2i(Line(), along));
  }
  // A partial lane over 5 to 7 gives 7, 6, 5; one from 0 keeps its order.
  if (IsPartial() && Start() > 0) std::reverse(cells.begin(), cells.end());
  return cells;
}

}  // namespace vlmr::ZeduzeDuraru
