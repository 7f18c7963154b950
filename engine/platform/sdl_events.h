// The seam between SDL and the game's input.
#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace vlmr {

class Input;

// Gives the input the system's clipboard, cursor and text entry. SDL's video must be up.
void UseSdlInputHost(Input& input);

// Posts what the event means for input, focus included; other events are ignored. The window's size
// is in SDL's points, the screen's in pixels.
void PostSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input);

}  // namespace vlmr
