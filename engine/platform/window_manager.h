// What the desktop around the window can do. Kept apart from window.h, because the X11 headers that
// answer it define names such as Window and Display.
#pragma once

struct SDL_Window;

namespace vlmr {

// False only on an X server that runs no window manager, as a kiosk may: nobody is there to grant
// a request for full screen, and SDL would wait for an answer.
bool HasWindowManager(SDL_Window* window);

}  // namespace vlmr
