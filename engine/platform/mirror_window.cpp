/*
 * Repeats the finished picture on a second window by using one GL context with both. The source's
 * picture is first copied into an off-screen buffer that belongs to the context, then the context
 * moves to the mirror's window, where that buffer is drawn to scale and shown. The detour is
 * needed because framebuffer 0 means whichever window is current, so the two cannot be reached at
 * once.
 */
#include "engine/platform/mirror_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/log.h"

namespace vlmr {
namespace {

SDL_Window* OpenOn(int monitor) {
  SDL_Rect bounds{};
  SDL_GetDisplayBounds(monitor, &bounds);
  SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
  SDL_Window* window =
      SDL_CreateWindow("", bounds.x, bounds.y, bounds.w, bounds.h,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
  if (!window) LogWarning("[MirrorWindow] Cannot open display {}: {}", monitor, SDL_GetError());
  return window;
}

Vec2i SizeOf(SDL_Window* window) {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace

MirrorWindow::MirrorWindow(int monitor) : _window(OpenOn(monitor), SDL_DestroyWindow) {
  glGenFramebuffers(1, &_framebuffer);
  glGenRenderbuffers(1, &_pixels);
}

MirrorWindow::~MirrorWindow() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_pixels);
}

void MirrorWindow::Copy(SDL_Window* source, void* context) {
  if (!_window) return;
  // A scissor box left on would cut both the copies and the clearing.
  glDisable(GL_SCISSOR_TEST);
  Capture(SizeOf(source));

  const Vec2 room = SizeOf(_window.get());
  // The smaller ratio keeps the proportions: 1280 x 720 in 1920 x 1200 is scaled by 1.5 to 1920 x
  // 1080, from y = 60 to 1140, with black bars.
  const Vec2 fitted = Vec2(_size) * std::min(room.x / _size.x, room.y / _size.y);
  const Vec2i min = (room - fitted) * 0.5f;
  const Vec2i max = (room + fitted) * 0.5f;
  SDL_GL_MakeCurrent(_window.get(), context);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, _size.x, _size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  SDL_GL_SwapWindow(_window.get());
  SDL_GL_MakeCurrent(source, context);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MirrorWindow::Capture(Vec2i size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
  if (size != _size) {
    _size = size;
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
  }
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vlmr
