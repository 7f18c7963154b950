#include "app/scenes.h"

namespace vlmr {

std::vector<SceneDefinition> MuseumScenes() { return {}; }

}  // namespace vlmr
