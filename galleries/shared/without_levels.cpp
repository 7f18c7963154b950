#include "galleries/shared/without_levels.h"

#include "engine/base/log.h"
#include "shell/game/game_manager.h"

namespace vlmr {

// Reports the level file, then clears the active game before it asks for the front desk, so the
// gallery is no longer active when that loads.
void LeaveWithoutLevels(GalleryType gallery, std::string_view levelFile) {
  LogError("{}: no level could be read, so {} goes back to the front desk", levelFile,
           NamesOf(gallery).scene);
  GameManager& manager = *GameManager::Instance();
  manager.ClearActiveMiniGame();
  manager.LoadMiniGame(GalleryType::FrontDesk);
}

}  // namespace vlmr
