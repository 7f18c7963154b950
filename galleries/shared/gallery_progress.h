// The save keys that the Composition, Boogie Woogie and City grid galleries have in common. Both
// operations leave the save library pointed at the gallery's file, for keys of the gallery's own.
//
//   const auto saved = LoadGalleryProgress(GalleryType::TheStyle, NrOfLevels());
//   if (!saved) return RestartGallery();
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/game/gallery_type.h"
#include "shell/save/painting_data.h"

namespace vlmr {

struct GalleryProgress {
  int gameSeed = 0;
  int currentLevelIndex = 0;
  int unlockedLevelIndex = -1;
  std::vector<PaintingData> paintings;
};

void SaveGalleryProgress(GalleryType gallery, const GalleryProgress& progress);

// Nothing when there is no save (as ReadUnlockedIndex decides), or no level. Both indices go
// through `migrateIndex`, if given. An unlocked index that cannot be used is taken as the furthest
// level that the rest of the save shows reached, and a current one as the unlocked one; either is
// reported and written back. The paintings are padded to one for each level; a longer list stays
// as it was.
std::optional<GalleryProgress> LoadGalleryProgress(
    GalleryType gallery, int nrOfLevels, const std::function<int(int)>& migrateIndex = {});

}  // namespace vlmr
