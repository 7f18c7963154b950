// The screen as the game sees it: its size, its modes, and the choice between a window and the full
// screen, which is remembered across runs. Without a Window it is a plain 1280 x 720.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace vlmr {

class Window;

struct Resolution {
  int width = 0, height = 0;
  int refreshRate = 0;  // In hertz; 0 leaves the choice to the system.

  bool operator==(const Resolution&) const = default;
};

// "1920 x 1080 @ 60Hz"
std::string ToString(const Resolution& resolution);

class Display {
 public:
  explicit Display(Window* window = nullptr);

  // In pixels, also on a screen of high density. Never 0.
  Vec2i Size() const { return _size; }
  float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }
  Signal<Vec2i> resized;

  // What the monitor offers, smallest first.
  std::vector<Resolution> Resolutions() const;
  // The size in use, with the monitor's refresh rate.
  Resolution Current() const;
  // Size() follows at the start of a later frame.
  void SetResolution(Resolution resolution, bool fullScreen);
  bool IsFullScreen() const { return _fullScreen; }
  // The full screen keeps the desktop's resolution.
  void SetFullScreen(bool fullScreen);

  // Refreshes to wait for in each frame; 0 switches vertical sync off.
  int VerticalSyncCount() const { return _verticalSyncCount; }
  void SetVerticalSyncCount(int count);
  // Frames a second that the main loop does not exceed; 0 stands for the refresh rate.
  int targetFrameRate = 0;

  int DisplayCount() const;
  // Shows the game on the second monitor too. Nothing happens without one.
  void ActivateSecondDisplay();

  // For the main loop: takes over the window's present size.
  void Refresh();
  // For the main loop: goes back to the mode of the last run.
  void RestoreMode();
  // For the main loop: notes the size to which the player has dragged the window.
  void RememberWindowSize();

 private:
  void Remember(Resolution resolution);

  Window* _window;
  Vec2i _size{1280, 720};
  bool _fullScreen = false;
  int _verticalSyncCount = 1;
};

}  // namespace vlmr
