// The root of a scene's user interface, through which the game manager and the galleries reach the
// shared widgets. AddUiRoot builds it; what a scene does not have stays empty.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace vlmr {

class GalleryMenuUI;
class HandCursor;
class MyScroll;
class Popup;
class SequencePlayer;
class UISpawnVisitors;

class UIWrapper final : public Component {
 public:
  void ToggleShowSolution();
  void SpawnCharacters();
  // Opens the credits if they are closed, and closes them if they are open.
  void ShowCredits();
  void ShowMenu();

  void OnEnable() override;
  void OnFirstFrame() override;

  Handle<vlmr::Popup> Popup;
  Handle<SceneObject> CreditsMenu;  // Carries an OpenCloseAnimation.
  Handle<HandCursor> Cursor;

  // In a gallery.
  Handle<GalleryMenuUI> galleryMenuUI;
  Handle<MyScroll> MyScrollRect;
  Handle<UISpawnVisitors> VisitorSpawner;
  Handle<SceneObject> DropDownMenuBetterPerformanceCanvas;  // The sliding wall, screen-sized.

  // The Red Tree scene builds these and leaves them here.
  Handle<SceneObject> AuctionSelectionMenu, FinancialDataSold, FinancialDataTaxStage;
  Handle<SceneObject> NextAuctionBtn, DoubleAuctionBtn, TripleAuctionBtn;
  Handle<SequencePlayer> GallerySwipeTutorial;

  // The tag of the camera that the canvases below get. Failing that it is "PlayFieldCam", and then
  // the main camera.
  std::string cameraToAssignToChildren;
  float PlaneDistanceFromCamera = 5;
};

}  // namespace vlmr
