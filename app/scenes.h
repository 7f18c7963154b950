// The places of the museum.
#pragma once

#include <vector>

#include "engine/scene/engine.h"

namespace vlmr {

// In build order.
std::vector<SceneDefinition> MuseumScenes();

}  // namespace vlmr
