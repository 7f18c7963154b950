/*
 * Assembles the shared interface under one root object and spreads its widgets over overlay
 * canvases, whose sorting orders decide what covers what. AddUiRoot comes first and returns the
 * wrapper that AddGalleryUi then needs. The wrapper's handles are filled along the way, so that
 * other code can reach the widgets through it.
 */
#include "shell/menus/ui_root.h"

#include "engine/ui/canvas.h"
#include "shell/audio/music_player.h"
#include "shell/game/game_manager.h"
#include "shell/look/widgets.h"
#include "shell/menus/gallery_wall.h"
#include "shell/menus/hand_cursor.h"
#include "shell/menus/popup.h"
#include "shell/menus/scene_fade.h"
#include "shell/menus/tap_prompts.h"
#include "shell/options/option_panels.h"
#include "shell/tutorials/tutorial_panel.h"

namespace vlmr {
namespace {

constexpr Vec2 kPopupReferenceSize{720, 720};

SceneObject& AddOverlay(UIWrapper& ui, std::string name, int order,
                        Vec2 referenceSize = kMenuReferenceSize) {
  // As a child of the wrapper's object, the canvas is among those that UIWrapper::OnFirstFrame
  // gives a camera.
  Canvas& canvas = AddCanvas(std::move(name), order, CanvasMode::Overlay, &ui.Object());
  canvas.SetReferenceSize(referenceSize);
  return canvas.Object();
}

void AddOptions(UIWrapper& ui) {
  Button& button = AddIconButton(
      AddOverlay(ui, "OptionsButtonCanvas", ui_order::kOptionsButton), "OptionsButton", "options",
      Anchored(anchor::kTopRight, Vec2(-kScreenMargin), kIconButtonSize));
  const OptionPanels panels =
      AddOptionPanels(AddOverlay(ui, "OptionsCanvas", ui_order::kOptions, kUiReferenceSize));
  button.clicked.Connect(panels.options, &OpenCloseAnimation::Open);
  ui.CreditsMenu = panels.credits.Object();
}

}  // namespace

UIWrapper& AddUiRoot() {
  // The game manager must exist by now, as its instance is dereferenced at once.
  GameManager& manager = *GameManager::Instance();
  manager.tapToContinueTemplate = TapToContinuePrompt();
  manager.tapBtnTemplate = TapButtonPrompt();

  SceneObject& root = CreateObject("UiRoot");
  root.SetLayer(kUiLayer);
  root.Add<MusicPlayer>();
  auto& ui = root.Add<UIWrapper>();
  AddOptions(ui);
  ui.Popup = AddPopup(AddOverlay(ui, "PopupCanvas", ui_order::kPopup, kPopupReferenceSize));
  AddSceneFade(AddOverlay(ui, "EaseInCanvas", ui_order::kSceneFade));
  ui.Cursor = AddHandCursor(AddOverlay(ui, "CursorCanvas", ui_order::kCursor));
  return ui;
}

GalleryMenuUI& AddGalleryUi(UIWrapper& ui) {
  SceneObject& buttonCanvas = AddOverlay(ui, "WallButtonCanvas", ui_order::kWallButton);
  AddGalleryWall(ui, buttonCanvas, AddOverlay(ui, "WallCanvas", ui_order::kWall));
  AddTutorials(ui_order::kTutorial);
  // The calls above have to have filled this handle, since nothing here sets it.
  return *ui.galleryMenuUI;
}

}  // namespace vlmr
