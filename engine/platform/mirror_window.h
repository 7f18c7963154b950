// Fills another monitor with a copy of the game's picture, for the audience of an exhibition.
#pragma once

#include <memory>

#include "engine/base/math.h"

struct SDL_Window;

namespace vlmr {

class MirrorWindow {
 public:
  explicit MirrorWindow(int monitor);
  MirrorWindow(const MirrorWindow&) = delete;
  MirrorWindow& operator=(const MirrorWindow&) = delete;
  ~MirrorWindow();

  // Shows what has been drawn into the source window, which is current before and after.
  void Copy(SDL_Window* source, void* context);

 private:
  void Capture(Vec2i size);

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  unsigned _framebuffer = 0;
  unsigned _pixels = 0;
  Vec2i _size;
};

}  // namespace vlmr
