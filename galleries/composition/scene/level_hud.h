// All that surrounds the two paintings during a level.
#pragma once

#include <string>

#include "engine/base/color.h"

namespace vlmr {
class Button;
class SceneObject;
class Text;
}  // namespace vlmr

namespace vlmr::CompositionRedBlueYellow {

class CompositionDebugTools;
class RoomLayout;
class ZandrelManager;

// The caption, the move counter, the buttons and the column of moves, wired to the manager.
void AddLevelHud(ZandrelManager& manager, CompositionDebugTools& debug, RoomLayout& layout);
// The two signs and the pointing hands of the first levels. They need the HUD.
void AddFirstSteps(ZandrelManager& manager, CompositionDebugTools& debug, RoomLayout& layout);

// A heading, and a line of advice below it, at the top of the room. Both carry a LocalizedText.
struct Caption {
  Text& heading;
  Text& advice;
};
Caption AddCaption(SceneObject& canvas, RoomLayout& layout);
// In the row below a painting, that many places from its middle.
Button& AddToolButton(SceneObject& row, std::string name, std::string_view icon, float place,
                      Color color = palette::kCanvas);

}  // namespace vlmr::CompositionRedBlueYellow
