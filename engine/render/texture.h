// A picture that can be drawn. It reaches the graphics device when it is first needed, and leaves
// it with its last owner.
//
//   material->SetTexture("_Noise", Texture::Create(std::move(bitmap), Wrap::Repeat));
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/bitmap.h"

namespace vlmr {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Wrap { Clamp, Repeat };

class Texture {
 public:
  static TexturePtr Create(Bitmap pixels, Wrap wrap = Wrap::Clamp);
  // "city/rain" is data/art/city/rain.svg. Shared while anyone holds it. A missing file logs an
  // error and gives magenta.
  static TexturePtr Load(std::string_view name, Wrap wrap = Wrap::Clamp);

  Texture(Bitmap pixels, Wrap wrap);
  // A clear atlas page, which Patch fills and which keeps no pixels in memory.
  explicit Texture(Vec2i size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Vec2i Size() const { return _size; }
  // What it was made from, for saving it.
  const Bitmap& Pixels() const { return _pixels; }
  bool IsOpaque() const { return _opaque; }

  // The patch's corner and size are multiples of kPatchGrid.
  static constexpr int kPatchGrid = 4;
  void Patch(Vec2i corner, Bitmap pixels);
  // The pixels are made side by side with the game, by a function that touches nothing else. The
  // first Bind after waits for them.
  void Patch(Vec2i corner, std::function<Bitmap()> make);

  // For the device: makes it current in the active texture unit.
  void Bind(const Trackable& device);

 private:
  struct PendingPatch;

  void Allocate();

  Vec2i _size;
  Bitmap _pixels;
  std::vector<PendingPatch> _patches;
  Wrap _wrap = Wrap::Clamp;
  bool _opaque = false;
  unsigned _name = 0;
  Lifetime _device;
  std::shared_ptr<const void> _censusToken;
};

}  // namespace vlmr
