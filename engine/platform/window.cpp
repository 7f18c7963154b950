/*
 * Owns the SDL window and the OpenGL ES context that the game draws with, and turns window events
 * into flags for closing, focus and minimising. The video system has to be up before the window,
 * and the window before the context; a failure on the way throws MissingPlatform. PumpEvents
 * updates the flags before it passes an event on to the input. A headless run has an off-screen
 * surface instead: it reads no events, reports fixed modes and changes size by opening another
 * surface.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/mirror_window.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/window_manager.h"

namespace vlmr {
namespace {

constexpr Vec2i kSmallestWindow{480, 360};
constexpr int kLongestWaitMilliseconds = 250;

// SDL falls back to these without a word; only asking for one by name counts as a choice.
bool IsInvisibleFallback(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         !SDL_getenv("SDL_VIDEODRIVER");
}

Resolution ToResolution(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

// Shrinks a window whose title bar would push it over the edge of the desktop.
Vec2i FitOnDesktop(Vec2i size, int monitor) {
  constexpr float kDecoration = 64;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(monitor, &usable) != 0) return size;
  const Vec2 share = Vec2(usable.w, usable.h - kDecoration) / Vec2(size);
  // A 1920 x 1080 window where 1920 x 1040 is usable has shares of 1 and 976 / 1080, and shrinks
  // to about 1735 x 976. The 1 keeps small windows from growing.
  return Vec2(size) * std::min({share.x, share.y, 1.0f}) + 0.5f;
}

}  // namespace

Window::Video::Video(bool headless) {
  if (!headless && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
    if (!SDL_getenv("DISPLAY")) {
      throw MissingPlatform("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // Asked without an address, Wayland would print a complaint of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // OpenGL ES by way of EGL, as off screen: by way of GLX, SDL would first make a context of its
  // own only to read the extensions, which costs a good part of the start.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (headless) {
    // Override priority beats an SDL_VIDEODRIVER in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn SIGINT and SIGTERM into SDL_QUIT, which a headless PumpEvents does not read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw MissingPlatform(fmt::format("no display ({})", SDL_GetError()));
  }
  if (!headless && IsInvisibleFallback(SDL_GetCurrentVideoDriver())) {
    // The destructor does not run when its constructor throws, so the subsystem is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw MissingPlatform("no display (neither X11 nor Wayland answers)");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Open reads _title and _headless, so both must be initialised before _window.
Window::Window(std::string title, Vec2i size, bool headless)
    : _video(headless),
      _title(std::move(title)),
      _headless(headless),
      _window(Open(size)),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) throw MissingPlatform(fmt::format("no OpenGL ES 3 ({})", SDL_GetError()));
  if (!headless) UseSdlInputHost(TheInput());
}

Window::~Window() = default;

Window::OwnedWindow Window::Open(Vec2i size) const {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before either exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  constexpr Uint32 kFlags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  OwnedWindow window(SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags),
                     SDL_DestroyWindow);
  if (!window) throw MissingPlatform(fmt::format("no OpenGL ES 3 ({})", SDL_GetError()));
  if (!_headless) SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

void Window::PumpEvents() {
  if (_headless) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) _closeRequested = true;
    if (event.type == SDL_WINDOWEVENT) {
      // The mirror's window sends events too; its focus or closing must not count for the game's.
      if (event.window.windowID != SDL_GetWindowID(_window.get())) continue;
      OnWindowEvent(event.window.event);
    }
    PostSdlEvent(event, Size(), DrawableSize(), TheInput());
  }
}

void Window::OnWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _focusLost = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focusLost = _minimised = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
    default: break;
  }
}

// With a null event SDL leaves what arrives in the queue, where PumpEvents finds it. The wait ends
// after 250 ms at the latest.
void Window::WaitForEvent() { SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds); }

void Window::Show() {
  if (!_headless) SDL_ShowWindow(_window.get());
}

void Window::Present() {
  // Before the swap, because afterwards the content of the back buffer is undefined.
  if (_mirror) _mirror->Copy(_window.get(), _context.get());
  if (!_headless) SDL_GL_SwapWindow(_window.get());
}

Vec2i Window::DrawableSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  // At least 1, so that a window without area gives no division by zero in an aspect ratio.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

Vec2i Window::Size() const {
  Vec2i size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

// Where the driver refuses, the main loop's own pacing stands in.
void Window::SetSwapInterval(int refreshes) { SDL_GL_SetSwapInterval(refreshes); }

std::vector<Resolution> Window::Modes() const {
  if (_headless) return {{1024, 768, 60}, {1280, 720, 60}, DesktopMode()};
  // The desktop's mode goes in first, so the list is not empty when SDL names no modes.
  std::vector<Resolution> modes{DesktopMode()};
  for (int i = 0; i < SDL_GetNumDisplayModes(Monitor()); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(Monitor(), i, &mode) == 0) modes.push_back(ToResolution(mode));
  }
  std::ranges::sort(modes, {}, [](const Resolution& mode) {
    return std::tuple(mode.width, mode.height, mode.refreshRate);
  });
  // Modes that differ only in pixel format become equal once converted; sorting puts them side by
  // side, as std::unique needs.
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return modes;
}

Resolution Window::DesktopMode() const {
  SDL_DisplayMode mode;
  if (_headless || SDL_GetDesktopDisplayMode(Monitor(), &mode) != 0) return {1920, 1080, 60};
  if (mode.refresh_rate <= 0) mode.refresh_rate = 60;
  return ToResolution(mode);
}

void Window::SetMode(Resolution resolution, bool fullScreen) {
  const Vec2i size{resolution.width, resolution.height};
  if (_headless) {
    // An off-screen surface cannot change its size, but the context can move to another one.
    if (size == DrawableSize()) return;
    OwnedWindow resized = Open(size);
    // The context moves before the assignment destroys the surface to which it was bound.
    SDL_GL_MakeCurrent(resized.get(), _context.get());
    _window = std::move(resized);
    return;
  }

  SDL_Window* window = _window.get();
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(Monitor()));
  // Full screen is left first, so that the size and position below apply to the plain window.
  SDL_SetWindowFullscreen(window, 0);
  const Vec2i frame = fullScreen ? size : FitOnDesktop(size, Monitor());
  SDL_SetWindowSize(window, frame.x, frame.y);
  SDL_SetWindowPosition(window, centred, centred);
  if (!fullScreen) return;

  const Resolution desktop = DesktopMode();
  // On a 1920 x 1080 desktop at 60 Hz, a request for that size at 60 or 0 Hz needs no change of
  // mode; 1280 x 720, or the same size at 144 Hz, tries a real mode change first.
  const bool likeDesktop = size == Vec2i(desktop.width, desktop.height) &&
                           (resolution.refreshRate == 0 || resolution == desktop);
  const SDL_DisplayMode mode{0, size.x, size.y, resolution.refreshRate, nullptr};
  const bool exclusive = !likeDesktop && SDL_SetWindowDisplayMode(window, &mode) == 0 &&
                         SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
  // Without a window manager, the window above already covers the screen, and has no frame.
  if (!exclusive && !HasWindowManager(window)) return;
  if (!exclusive && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    LogWarning("[Window::SetMode] No full screen: {}", SDL_GetError());
  }
}

int Window::MonitorCount() const { return std::max(SDL_GetNumVideoDisplays(), 1); }

void Window::MirrorOn(int monitor) {
  // Monitors count from 0, so with one monitor a request for 1 does nothing. An existing mirror
  // stays where it is.
  if (!_mirror && monitor < MonitorCount()) _mirror = std::make_unique<MirrorWindow>(monitor);
}

int Window::Monitor() const { return std::max(SDL_GetWindowDisplayIndex(_window.get()), 0); }

}  // namespace vlmr
