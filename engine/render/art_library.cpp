#include "engine/render/art_library.h"

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

// Pixels around a packed picture that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kGutter = Texture::kPatchGrid;

Bitmap ReadArt(std::string_view name) {
  const std::string file = fmt::format("art/{}.png", name);
  const std::optional<std::string> bytes = ReadDataText(file);
  std::optional<Bitmap> bitmap = bytes ? Bitmap::DecodePng(*bytes, file) : std::nullopt;
  return bitmap ? std::move(*bitmap) : Bitmap({64, 64}, {1, 0, 1, 1});
}

bool IsPackable(const Bitmap& pixels) {
  return std::max(pixels.Width(), pixels.Height()) <= ArtLibrary::kMaxPackedSide;
}

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

Bitmap WithGutter(const Bitmap& pixels) {
  Bitmap padded({RoundUp(pixels.Width() + 2 * kGutter, Texture::kPatchGrid),
                 RoundUp(pixels.Height() + 2 * kGutter, Texture::kPatchGrid)});
  Pixel* out = padded.Pixels().data();
  for (int y = 0; y < padded.Height(); ++y) {
    const Pixel* row =
        &pixels.Pixels()[Clamp(y - kGutter, 0, pixels.Height() - 1) * pixels.Width()];
    for (int x = 0; x < padded.Width(); ++x)
      *out++ = row[Clamp(x - kGutter, 0, pixels.Width() - 1)];
  }
  return padded;
}

}  // namespace

Sprite ArtLibrary::LoadSprite(std::string_view name) {
  if (const auto known = _packed.find(name); known != _packed.end()) return known->second;
  std::weak_ptr<Texture>& alone = _textures[static_cast<int>(Wrap::Clamp)][std::string(name)];
  if (TexturePtr texture = alone.lock()) return Sprite::FromTexture(std::move(texture));

  Bitmap pixels = ReadArt(name);
  if (IsPackable(pixels)) return _packed[std::string(name)] = Pack(pixels);
  Sprite sprite = Sprite::FromBitmap(std::move(pixels));
  alone = sprite.texture;
  return sprite;
}

TexturePtr ArtLibrary::LoadTexture(std::string_view name, Wrap wrap) {
  std::weak_ptr<Texture>& known = _textures[static_cast<int>(wrap)][std::string(name)];
  TexturePtr texture = known.lock();
  if (!texture) known = texture = Texture::Create(ReadArt(name), wrap);
  return texture;
}

Sprite ArtLibrary::Pack(const Bitmap& pixels) {
  if (pixels.IsEmpty() || !IsPackable(pixels)) return Sprite::FromBitmap(pixels);
  Bitmap padded = WithGutter(pixels);
  Shelf& shelf = ShelfFor(padded.Size());
  const Vec2i corner = shelf.next;
  shelf.next.x += padded.Width();
  shelf.page->Patch(corner, std::move(padded));

  const Vec2 min = Vec2(corner + kGutter) / Vec2(kPageSize);
  const Vec2 size = Vec2(pixels.Size()) / Vec2(kPageSize);
  return {
      .texture = shelf.page, .region = {min.x, min.y, size.x, size.y}, .pixelSize = pixels.Size()};
}

// Only the newest page is filled: what is loaded together is likely to be drawn together.
ArtLibrary::Shelf& ArtLibrary::ShelfFor(Vec2i size) {
  const int height = RoundUp(size.y, 16);
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = shelf.height >= height && shelf.next.x + size.x <= kPageSize.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? kPageSize.y : _shelves.back().next.y + _shelves.back().height;
  const bool roomAbove = top + height <= kPageSize.y;
  if (best && (best->height <= height * 3 / 2 || !roomAbove)) return *best;
  if (roomAbove) return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});

  _shelves = {Shelf{std::make_shared<Texture>(kPageSize), {0, 0}, height}};
  return _shelves.back();
}

}  // namespace vlmr
