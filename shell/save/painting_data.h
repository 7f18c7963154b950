// What a save remembers of one level. A gallery keeps one for each, in level order.
#pragma once

#include "engine/storage/record.h"

namespace vlmr {

struct PaintingData {
  int Score = -1;                 // The best so far; -1 until the level is solved.
  int GalleryContainerIndex = 0;  // Of the level's icon, among all that hangs on the wall.
  VLMR_FIELDS(Score, GalleryContainerIndex)

  bool operator==(const PaintingData&) const = default;
};

}  // namespace vlmr
