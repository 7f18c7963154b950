// Base of the galleries' level tables.
#pragma once

#include "engine/storage/data_file.h"

namespace vlmr {

struct MiniGameLevelData {
  // Where the lists of the rows stood in the file, for the checks of the names that they give,
  // made once the scene offers what the names stand for.
  PlacesAsWritten placesAsWritten;
};

}  // namespace vlmr
