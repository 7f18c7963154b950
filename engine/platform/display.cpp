/*
 * Keeps the game's view of the screen in step with the window and stores the chosen mode in the
 * preferences. A change goes out to the window at once, but the size held here changes only in
 * Refresh, which compares it with the drawable size and signals a difference. Without a window the
 * size stays as it was set at the start, and the choice of mode is still stored.
 */
#include "engine/platform/display.h"

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace vlmr {
namespace {

constexpr char kFullScreenKey[] = "DisplayFullScreen";
constexpr char kWidthKey[] = "DisplayWidth";
constexpr char kHeightKey[] = "DisplayHeight";
constexpr char kRefreshRateKey[] = "DisplayRefreshRate";
constexpr int kSmallestSide = 360;

}  // namespace

std::string ToString(const Resolution& resolution) {
  const std::string size = fmt::format("{} x {}", resolution.width, resolution.height);
  return resolution.refreshRate > 0 ? fmt::format("{} @ {}Hz", size, resolution.refreshRate) : size;
}

Display::Display(Window* window) : _window(window) { Refresh(); }

std::vector<Resolution> Display::Resolutions() const {
  return _window ? _window->Modes() : std::vector{Current()};
}

Resolution Display::Current() const {
  return {_size.x, _size.y, _window ? _window->DesktopMode().refreshRate : 60};
}

void Display::SetResolution(Resolution resolution, bool fullScreen) {
  // Set before Remember, which reads this field rather than taking a parameter.
  _fullScreen = fullScreen;
  if (_window) _window->SetMode(resolution, fullScreen);
  Remember(resolution);
}

void Display::SetFullScreen(bool fullScreen) {
  SetResolution(fullScreen && _window ? _window->DesktopMode() : Current(), fullScreen);
}

void Display::SetVerticalSyncCount(int count) {
  _verticalSyncCount = count;
  if (_window) _window->SetSwapInterval(count);
}

int Display::DisplayCount() const { return _window ? _window->MonitorCount() : 1; }

void Display::ActivateSecondDisplay() {
  if (_window) _window->MirrorOn(1);
}

void Display::Refresh() {
  if (!_window || _window->DrawableSize() == _size) return;
  // Stored before the signal goes out, so that a listener which calls Size() gets the new value.
  _size = _window->DrawableSize();
  LogInfo("Screen size: {} x {}", _size.x, _size.y);
  resized.Emit(_size);
}

void Display::RestoreMode() {
  const Preferences& preferences = Service<Preferences>();
  // A test starts in the window that it asked for; a player's first start fills the screen.
  if (Engine::Current().Config().headless && !preferences.HasKey(kFullScreenKey)) return;

  // The monitor may have been exchanged for a smaller one.
  const Resolution desktop = _window->DesktopMode();
  // Each side is limited by itself: a saved 2560 x 1440 on a 1920 x 1080 desktop becomes 1920 x
  // 1080, and a saved width of 200 becomes 360.
  const Resolution resolution{
      Clamp(preferences.GetInt(kWidthKey, desktop.width), kSmallestSide, desktop.width),
      Clamp(preferences.GetInt(kHeightKey, desktop.height), kSmallestSide, desktop.height),
      preferences.GetInt(kRefreshRateKey, 0)};
  _fullScreen = preferences.GetInt(kFullScreenKey, 1) != 0;
  _window->SetMode(resolution, _fullScreen);
}

void Display::RememberWindowSize() {
  // A full-screen window has the screen's size, which is no size that the player dragged it to.
  if (_fullScreen) return;
  const Vec2i size = _window->Size();
  Remember({size.x, size.y, Current().refreshRate});
}

void Display::Remember(Resolution resolution) {
  Preferences& preferences = Service<Preferences>();
  preferences.SetInt(kFullScreenKey, _fullScreen);
  preferences.SetInt(kWidthKey, resolution.width);
  preferences.SetInt(kHeightKey, resolution.height);
  preferences.SetInt(kRefreshRateKey, resolution.refreshRate);
}

}  // namespace vlmr
