// For a gallery whose level file gave it no level: there is nothing to play and no ending has been
// reached, so the visitor is taken back to the front desk, as by the galleries menu.
//
//   if (NrOfLevels() < 1) return LeaveWithoutLevels(GetGalleryType(), CompRGBLevelData::kFile);
#pragma once

#include <string_view>

#include "shell/game/gallery_type.h"

namespace vlmr {

// Logs the error and loads the front desk; the gallery is no longer the one being played, so
// nothing of it is saved.
void LeaveWithoutLevels(GalleryType gallery, std::string_view levelFile);

}  // namespace vlmr
