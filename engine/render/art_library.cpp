#include "engine/render/art_library.h"

#include "engine/base/log.h"
#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

// Pixels around a packed picture that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kGutter = Texture::kPatchGrid;

constexpr Color kMissing{1, 0, 1, 1};

std::string ArtFile(std::string_view name) { return fmt::format("art/{}.png", name); }

Bitmap Decoded(const std::optional<std::string>& bytes, const std::string& file) {
  std::optional<Bitmap> bitmap = bytes ? Bitmap::DecodePng(*bytes, file) : std::nullopt;
  return bitmap ? std::move(*bitmap) : Bitmap({64, 64}, kMissing);
}

Bitmap ReadArt(std::string_view name) {
  const std::string file = ArtFile(name);
  return Decoded(ReadDataText(file), file);
}

bool IsPackable(Vec2i size) { return std::max(size.x, size.y) <= ArtLibrary::kMaxPackedSide; }
bool IsPackable(const Bitmap& pixels) { return IsPackable(pixels.Size()); }

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

Vec2i PaddedSize(Vec2i size) {
  return {RoundUp(size.x + 2 * kGutter, Texture::kPatchGrid),
          RoundUp(size.y + 2 * kGutter, Texture::kPatchGrid)};
}

Bitmap WithGutter(const Bitmap& pixels) {
  Bitmap padded(PaddedSize(pixels.Size()));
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

  const std::string file = ArtFile(name);
  std::optional<std::string> bytes = ReadDataText(file);
  const std::optional<Vec2i> size = bytes ? Bitmap::PngSize(*bytes) : std::nullopt;
  if (size && IsPackable(*size)) {
    // Decoded side by side with the building of the scene. A picture that turns out broken
    // keeps the size that it claimed.
    const Place place = MakeRoom(*size);
    place.page->Patch(place.corner, [bytes = std::move(*bytes), file, size = *size] {
      std::optional<Bitmap> pixels = Bitmap::DecodePng(bytes, file);
      return WithGutter(pixels ? *pixels : Bitmap(size, kMissing));
    });
    return _packed[std::string(name)] = SpriteAt(place, *size);
  }

  Bitmap pixels = Decoded(bytes, file);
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
  const Place place = MakeRoom(pixels.Size());
  place.page->Patch(place.corner, WithGutter(pixels));
  return SpriteAt(place, pixels.Size());
}

ArtLibrary::Place ArtLibrary::MakeRoom(Vec2i size) {
  const Vec2i padded = PaddedSize(size);
  Shelf& shelf = ShelfFor(padded);
  const Vec2i corner = shelf.next;
  shelf.next.x += padded.x;
  return {shelf.page, corner};
}

Sprite ArtLibrary::SpriteAt(const Place& place, Vec2i size) {
  const Vec2 min = Vec2(place.corner + kGutter) / Vec2(kPageSize);
  const Vec2 share = Vec2(size) / Vec2(kPageSize);
  return {.texture = place.page, .region = {min.x, min.y, share.x, share.y}, .pixelSize = size};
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
  // The top shelf may grow into the rows above it, rather than leave them empty for a new page.
  if (!_shelves.empty()) {
    Shelf& last = _shelves.back();
    if (last.next.x + size.x <= kPageSize.x && last.next.y + height <= kPageSize.y) {
      last.height = height;
      return last;
    }
  }

  _shelves = {Shelf{std::make_shared<Texture>(kPageSize), {0, 0}, height}};
  return _shelves.back();
}

}  // namespace vlmr
