/*
 * Asks Xlib, by way of SDL's native handles, whether a window manager has announced itself on the
 * root window; on a video system other than X11, or when SDL gives no handles, the answer is
 * plainly true.
 */
#include "engine/platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vlmr {

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  // A window manager that follows the desktop conventions names its own window on the root.
  ::Display* display = info.info.x11.display;
  // True asks for the atom only if it exists already. If no client has ever named it, no window
  // can carry the property.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* value = nullptr;
  const bool named =
      XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &remaining, &value) == Success &&
      type == XA_WINDOW && count == 1;
  if (value) XFree(value);
  return named;
#else
  (void)window;
  return true;
#endif
}

}  // namespace vlmr
