// What the gallery shows in front of the city: the hints, the poem and the ending.
#pragma once

#include "engine/ui/open_close_animation.h"
#include "galleries/city_grid/view/hint_card.h"
#include "galleries/city_grid/view/poem_overlay.h"
#include "shell/menus/gallery_menu_ui.h"

namespace vlmr::DarIrovUved {

HintCard& AddHintCard();
// Also supplies the two templates of its lines.
NYCPoemOverlay& AddPoemOverlay();
// Its button opens the wall.
OpenCloseAnimation& AddEnding(GalleryMenuUI& wall);

}  // namespace vlmr::DarIrovUved
