#include "app/scenes.h"

#include "shell/title/title_scene.h"

namespace vlmr {

std::vector<SceneDefinition> MuseumScenes() {
  return {
      {"Title", BuildTitleScene},
  };
}

}  // namespace vlmr
