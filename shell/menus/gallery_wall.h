// Puts the sliding wall together: its room, the row of paintings with its scroller, the visitors,
// the galleries menu and the two buttons.
#pragma once

namespace vlmr {

class SceneObject;
class UIWrapper;

// Fills in the wrapper's gallery widgets. The button that opens the wall is on a canvas below it.
void AddGalleryWall(UIWrapper& ui, SceneObject& buttonCanvas, SceneObject& wallCanvas);

}  // namespace vlmr
