// The user interface that all scenes share. The two top corners of the screen are its own.
//
//   AddGameManager();
//   UIWrapper& ui = AddUiRoot();
//   GalleryMenuUI& menu = AddGalleryUi(ui);  // In a gallery only.
#pragma once

#include "engine/base/math.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/menus/ui_wrapper.h"

namespace vlmr {

// Sorting orders of the overlay canvases. A scene's own HUD and story views stay below kWallButton.
namespace ui_order {
inline constexpr int kWallButton = 100;
inline constexpr int kWall = 110;
inline constexpr int kOverWall = 120;  // Up to 129, for what a gallery shows in front of its wall.
inline constexpr int kTutorial = 130;
inline constexpr int kOptionsButton = 140;
inline constexpr int kOptions = 150;
inline constexpr int kPopup = 160;
inline constexpr int kSceneFade = 170;
inline constexpr int kCursor = 180;
}  // namespace ui_order

// What a HUD leaves free in each top corner, in the units of a standard canvas.
inline constexpr float kUiRootCorner = 112;
// The area that always fits on the canvases of the wall and of the corner buttons.
inline constexpr Vec2 kMenuReferenceSize{1024, 720};

// The music player, the popup, the options with their button, the hand cursor and the fade.
UIWrapper& AddUiRoot();

// The wall button, the sliding wall and the tutorial panel. The wall's upper 100 units hold the
// galleries menu, and its lower 140 are floor, on which a gallery may put widgets of its own: below
// UIWrapper::DropDownMenuBetterPerformanceCanvas they slide with the wall.
GalleryMenuUI& AddGalleryUi(UIWrapper& ui);

}  // namespace vlmr
