/*
 * Tests a place by its index alone, and logs the place and the grid's size when that fails.
 */
#include "core/grid/ai_grid_data.h"

#include "engine/base/log.h"

namespace vlmr {

bool GridShape::CheckIndexOf(int x, int y) const {
  const int index = GetIndex(x, y);
  // In a 4 by 3 grid, (4, 0) has index 4 and passes as cell (0, 1).
  if (InsideGrid(index)) return true;
  LogError("IndexOutOfRange while getting index {} ({},{}) in grid with size ({},{}). Investigate!",
           index, x, y, _width, _height);
  return false;
}

}  // namespace vlmr
