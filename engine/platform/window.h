// The system's window with its OpenGL ES 3 context. The game talks to the Display instead.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/display.h"

struct SDL_Window;

namespace vlmr {

class MirrorWindow;

// Says in one line what this machine lacks.
class MissingPlatform : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // A headless window needs no display and is never seen. Throws MissingPlatform.
  Window(std::string title, Vec2i size, bool headless);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Hands the waiting device events to the input, and notes those about the window itself.
  void PumpEvents();
  // Sleeps until there is an event, for a short while at most.
  void WaitForEvent();
  bool IsCloseRequested() const { return _closeRequested; }
  bool IsMinimised() const { return _minimised; }
  bool IsInBackground() const { return _minimised || _focusLost; }

  void Show();
  void Present();
  Vec2i DrawableSize() const;
  // In the desktop's points, as SetMode takes it. A dense screen has several pixels to the point.
  Vec2i Size() const;
  void SetSwapInterval(int refreshes);

  std::vector<Resolution> Modes() const;
  Resolution DesktopMode() const;
  void SetMode(Resolution resolution, bool fullScreen);
  int MonitorCount() const;
  // Shows every frame on that monitor too.
  void MirrorOn(int monitor);

 private:
  struct Video {
    explicit Video(bool headless);
    ~Video();
  };
  using OwnedWindow = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

  OwnedWindow Open(Vec2i size) const;
  int Monitor() const;
  void OnWindowEvent(int kind);

  Video _video;
  std::string _title;
  bool _headless;
  OwnedWindow _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  std::unique_ptr<MirrorWindow> _mirror;
  bool _closeRequested = false;
  bool _minimised = false;
  bool _focusLost = false;
};

}  // namespace vlmr
