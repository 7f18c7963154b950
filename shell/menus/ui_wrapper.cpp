/*
 * Passes requests on to the game manager or to the scene's widgets, and a request for a widget
 * that the scene lacks does nothing. On being enabled it makes itself the game manager's wrapper,
 * in place of the one before.
 */
#include "shell/menus/ui_wrapper.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/open_close_animation.h"
#include "shell/game/game_manager.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/visitors/visitor_spawner.h"

namespace vlmr {

void UIWrapper::ToggleShowSolution() { GameManager::Instance()->ToggleShowSolution(); }

void UIWrapper::SpawnCharacters() {
  if (VisitorSpawner) VisitorSpawner->SpawnCharacters();
}

void UIWrapper::ShowCredits() {
  if (CreditsMenu) CreditsMenu->GetOrAdd<OpenCloseAnimation>().Toggle();
}

void UIWrapper::ShowMenu() {
  if (galleryMenuUI) galleryMenuUI->ShowMenu();
}

void UIWrapper::OnEnable() { GameManager::Instance()->uiWrapper = this; }

void UIWrapper::OnFirstFrame() {
  Camera* camera = Camera::Tagged(cameraToAssignToChildren);
  if (!camera) camera = Camera::Tagged("PlayFieldCam");
  if (!camera) camera = Camera::Main();
  // Inactive canvases count too, because a panel that is closed now needs its camera when it opens
  // later.
  for (Canvas* canvas : Object().GetAllInChildren<Canvas>(Inactive::Include)) {
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(PlaneDistanceFromCamera);
  }
}

}  // namespace vlmr
