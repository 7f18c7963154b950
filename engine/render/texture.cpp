#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <future>

#include "engine/render/art_library.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// In the last of these a cell of the patch grid is one pixel.
constexpr int kPageLevels = std::bit_width(unsigned{Texture::kPatchGrid});

std::shared_ptr<const void> JoinCensus() {
  return Engine::Exists() ? Service<ArtLibrary>().CensusToken() : nullptr;
}

// The device holds premultiplied colours, so that filtering leaves no dark rims.
Bitmap Premultiplied(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.Pixels()) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
  return bitmap;
}

// Two channels at a time, each with a spare byte above it for the sum.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t kChannels = 0x00FF00FF, kRounding = 0x00020002;
  const auto mean = [&](int shift) {
    const auto of = [shift](Pixel p) {
      return std::bit_cast<std::uint32_t>(p) >> shift & kChannels;
    };
    return ((of(a) + of(b) + of(c) + of(d) + kRounding) >> 2 & kChannels) << shift;
  };
  return std::bit_cast<Pixel>(mean(0) | mean(8));
}

Bitmap Halved(const Bitmap& whole) {
  Bitmap half({std::max(1, whole.Width() / 2), std::max(1, whole.Height() / 2)});
  const int right = whole.Width() > 1 ? 1 : 0;
  const int up = whole.Height() > 1 ? whole.Width() : 0;
  Pixel* out = half.Pixels().data();
  for (int y = 0; y < half.Height(); ++y) {
    const Pixel* in = &whole.Pixels()[static_cast<std::size_t>(2 * y) * whole.Width()];
    for (int x = half.Width(); x > 0; --x, in += 2) {
      *out++ = Mean(in[0], in[right], in[up], in[up + right]);
    }
  }
  return half;
}

// The pixels are premultiplied.
void UploadLevel(Vec2i corner, const Bitmap& pixels, int level) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.Width(),
                  pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
}

void Upload(Vec2i corner, const Bitmap& pixels, int levels, int level = 0) {
  UploadLevel(corner, pixels, level);
  if (level + 1 < levels) Upload(corner, Halved(pixels), levels, level + 1);
}

// A patch of a page as the device takes it: premultiplied, with each of the page's levels.
std::vector<Bitmap> PageLevels(Bitmap pixels) {
  std::vector<Bitmap> levels;
  levels.reserve(kPageLevels);
  levels.push_back(Premultiplied(std::move(pixels)));
  while (std::ssize(levels) < kPageLevels) levels.push_back(Halved(levels.back()));
  return levels;
}

}  // namespace

// The levels are made when they are first asked for, or on another thread.
struct Texture::PendingPatch {
  Vec2i corner;
  std::shared_future<std::vector<Bitmap>> levels;
  bool sideBySide = false;
};

TexturePtr Texture::Create(Bitmap pixels, Wrap wrap) {
  return std::make_shared<Texture>(std::move(pixels), wrap);
}

TexturePtr Texture::Load(std::string_view name, Wrap wrap) {
  return Service<ArtLibrary>().LoadTexture(name, wrap);
}

Texture::Texture(Bitmap pixels, Wrap wrap)
    : _pixels(pixels.IsEmpty() ? Bitmap({1, 1}) : std::move(pixels)),
      _wrap(wrap),
      _opaque(_pixels.IsOpaque()),
      _censusToken(JoinCensus()) {
  _size = _pixels.Size();
}

Texture::Texture(Vec2i size) : _size(size), _censusToken(JoinCensus()) {}

Texture::~Texture() {
  if (_device.IsAlive()) glDeleteTextures(1, &_name);
}

void Texture::Patch(Vec2i corner, Bitmap pixels) {
  _patches.push_back({corner, std::async(std::launch::deferred, PageLevels, std::move(pixels))});
}

// Each starts once the one so many places before it is done, so that only a few threads work at
// a time: every thread that allocates at once takes a memory pool of its own, which stays. Where no
// thread can be had, the pixels are made on this one, when they are needed.
void Texture::Patch(Vec2i corner, std::function<Bitmap()> make) {
  constexpr int kAtOnce = 4;
  std::shared_future<std::vector<Bitmap>> before;
  int found = 0;
  for (auto patch = _patches.rbegin(); patch != _patches.rend() && !before.valid(); ++patch) {
    if (patch->sideBySide && ++found == kAtOnce) before = patch->levels;
  }
  const auto work = [make = std::move(make), before] {
    if (before.valid()) before.wait();
    return PageLevels(make());
  };
  _patches.push_back(
      {corner, std::async(std::launch::async | std::launch::deferred, std::move(work)), true});
}

void Texture::Bind(const Trackable& device) {
  if (_device.IsAlive()) {
    glBindTexture(GL_TEXTURE_2D, _name);
  } else {
    _device = device.Life();
    Allocate();
  }
  for (PendingPatch& patch : _patches) {
    const std::vector<Bitmap>& levels = patch.levels.get();
    for (int level = 0; level < std::ssize(levels); ++level) {
      UploadLevel(patch.corner, levels[level], level);
    }
  }
  _patches.clear();
}

void Texture::Allocate() {
  const int allLevels = std::bit_width(static_cast<unsigned>(std::max(_size.x, _size.y)));
  const int levels = _pixels.IsEmpty() ? kPageLevels : allLevels;
  const GLint wrap = _wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glGenTextures(1, &_name);
  glBindTexture(GL_TEXTURE_2D, _name);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _size.x, _size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (_opaque) return Upload({0, 0}, _pixels, levels);
  if (!_pixels.IsEmpty()) Upload({0, 0}, Premultiplied(_pixels), levels);
}

}  // namespace vlmr
