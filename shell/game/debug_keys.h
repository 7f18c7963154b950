// The developer's keys. Left Ctrl + Left Alt + K + J switches them on and off in any build.
//
//   H  screenshot     S  save     L  load     F  frame counter     Ctrl + M  music
//   Ctrl + G  restart the gallery     Ctrl + Alt + G  and then the game
#pragma once

namespace vlmr {

class GameManager;

// Once a frame. A text field that has the focus keeps every key to itself.
void HandleDebugKeys(GameManager& manager);

}  // namespace vlmr
