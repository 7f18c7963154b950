// What the options, info and language panels share: a card with a heading and a close button over a
// dimmed screen, holding columns of rows. In a tall window the columns stand one above the other.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/open_close_animation.h"
#include "shell/look/widgets.h"

namespace vlmr {

inline constexpr Vec2 kPanelRowSize{520, 64};
inline constexpr float kPanelRowSpacing = 10;

struct PanelShape {
  int columns = 2;
  int rows = 7;
};

struct Panel {
  OpenCloseAnimation& animation;
  SceneObject& heading;
  SceneObject& body;  // The columns go here, and the logic that runs while the panel is open.
  PanelShape shape;
};

// Closed, as the last child of a rectangle that fills the screen.
Panel AddPanel(SceneObject& parent, std::string name, std::string headingTerm, Color accent,
               PanelShape shape);
// Its children stand from the top down, each at its own size.
SceneObject& AddPanelColumn(const Panel& panel, std::string name);
// A button as wide as a row, with a picture and a label.
Button& AddRowButton(SceneObject& column, std::string name, std::string_view icon, std::string term,
                     Color iconGround = palette::kWall);

}  // namespace vlmr
