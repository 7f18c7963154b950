// What a save remembers of one level. A gallery keeps one for each, in level order.
#pragma once

#include "engine/storage/record.h"

namespace vlmr {

struct PaintingData {
  int Score = -1;                 // The best so far; -1 until the level is solved.
  int GalleryContainerIndex = 0;  // Of the level's icon, among all that hangs on the wall.
  VLMR_FIELDS(Score, GalleryContainerIndex)

  // What no play makes is damage.
  void Validate() const {
    Require(Score == -1 || Score >= 1, "Score", "a score from 1, or -1 for none");
    Require(GalleryContainerIndex >= 0, "GalleryContainerIndex", "an index from 0");
  }

  bool operator==(const PaintingData&) const = default;
};

}  // namespace vlmr
