// Random ways to cut a rectangle into rectangles. Levels are rebuilt from their seeds, so the
// number and order of the draws may never change.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace vlmr::GridGenerators {

// Cuts as Zandrel would, across and upright in turn, into pieces no thinner than minSize. Their
// number is drawn from minMaxTiles, both ends included; fewer come when the room runs out. They
// tile the rectangle's size at the origin, wherever the rectangle itself is.
std::vector<Rect> GenerateZandrelGridInRect(Random& random, const Rect& rect, float minSize,
                                            Vec2i minMaxTiles);

// Columns from left to right, each with rows of its own from bottom to top.
std::vector<Rect> GenerateNonUniformGridInRect(Random& random, const Rect& rect, int nrOfRows,
                                               int nrOfColumns);

inline Rect RectFromMinAndMax(float x1, float y1, float x2, float y2) {
  return Rect::FromMinMax({x1, y1}, {x2, y2});
}

}  // namespace vlmr::GridGenerators
