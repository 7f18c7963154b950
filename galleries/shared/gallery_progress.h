// The save keys that the Composition, Boogie Woogie and City grid galleries have in common. Both
// operations leave the save library pointed at the gallery's file, for keys of the gallery's own.
//
//   const auto saved = LoadGalleryProgress(GalleryType::TheStyle, NrOfLevels());
//   if (!saved) return RestartGallery();
#pragma once

#include <functional>
#include <optional>

#include "shell/save/save_rules.h"

namespace vlmr {

void SaveGalleryProgress(GalleryType gallery, const GalleryProgress& progress);

// Nothing when there is no save (as ReadUnlockedIndex decides), or no level. What is damaged is
// mended from the rest as shell/save/save_rules.h says, reported and written back. Both indices go
// through `migrateIndex`, if given. The paintings are padded to one for each level; a longer list
// stays as it was.
std::optional<GalleryProgress> LoadGalleryProgress(
    GalleryType gallery, int nrOfLevels, const std::function<int(int)>& migrateIndex = {});

}  // namespace vlmr
