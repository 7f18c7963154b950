/*
 * Carries out the info panel's actions through the desktop service and the game manager, and fills
 * in its version text and store badge.
 */
#include "shell/options/info_menu_logic.h"

#include "engine/platform/desktop.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game/frame_counter.h"
#include "shell/game/game_manager.h"

namespace vlmr {

void InfoMenuLogic::GoToUrl(const std::string& url) { Service<Desktop>().OpenAddress(url); }

void InfoMenuLogic::Subscribe() { GameManager::Instance()->ShowPlaytimesUpSubscribePopup(); }

// Whoever builds the panel must have set the version handle before the first frame.
void InfoMenuLogic::OnFirstFrame() { version->SetText(VersionLabel()); }

StoreLogic::StoreLogic(Image& storeIconContainer, Sprite storeIcon)
    : _storeIconContainer(storeIconContainer), _storeIcon(std::move(storeIcon)) {}

void StoreLogic::OnCreate() { _storeIconContainer->SetSprite(_storeIcon); }

}  // namespace vlmr
