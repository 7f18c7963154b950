/*
 * Finds a picture by name in what is loaded already, and otherwise reads its file and puts it
 * either into a shared page or into a texture of its own. Packed sprites are kept for as long as
 * the library lives, while lone textures are held weakly and go with their last user. For packing,
 * MakeRoom asks FreeCorner for a place on the current page, opens a new page if there is none, and
 * marks the place with Fill before any pixels are written. The outline describes the current page
 * alone, so the two must be replaced together.
 */
#include "engine/render/art_library.h"

#include <algorithm>
#include <iterator>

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
  return Decoded(ReadDataBytes(file), file);
}

bool IsPackable(Vec2i size) { return std::max(size.x, size.y) <= ArtLibrary::kMaxPackedSide; }
bool IsPackable(const Bitmap& pixels) { return IsPackable(pixels.Size()); }

// For values from zero up: 13 with a step of 4 gives (13 + 3) / 4 * 4 = 16, and 16 stays 16.
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

Vec2i PaddedSize(Vec2i size) {
  return {RoundUp(size.x + 2 * kGutter, Texture::kPatchGrid),
          RoundUp(size.y + 2 * kGutter, Texture::kPatchGrid)};
}

Bitmap WithGutter(const Bitmap& pixels) {
  Bitmap padded(PaddedSize(pixels.Size()));
  Pixel* out = padded.Pixels().data();
  for (int y = 0; y < padded.Height(); ++y) {
    // Clamping repeats the nearest edge row in the gutter, and also in the rows that rounding up
    // has added at the far side.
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
  // This makes an empty entry for a new name. A map's references outlast later insertions, so the
  // entry can still be filled at the end.
  std::weak_ptr<Texture>& alone = _textures[static_cast<int>(Wrap::Clamp)][std::string(name)];
  if (TexturePtr texture = alone.lock()) return Sprite::FromTexture(std::move(texture));

  const std::string file = ArtFile(name);
  std::optional<std::string> bytes = ReadDataBytes(file);
  const std::optional<Vec2i> size = bytes ? Bitmap::PngSize(*bytes) : std::nullopt;
  if (size && IsPackable(*size)) {
    // Decoded side by side with the building of the scene. A picture that turns out broken
    // keeps the size that it claimed.
    const Place place = MakeRoom(*size);
    // The job owns its copies of the bytes and the name, so it does not depend on this call's
    // locals. Both outcomes have the padded size that MakeRoom set aside.
    place.page->Patch(place.corner, [bytes = std::move(*bytes), file, size = *size] {
      std::optional<Bitmap> pixels = Bitmap::DecodePng(bytes, file);
      return WithGutter(pixels ? *pixels : Bitmap(size, kMissing));
    });
    return _packed[std::string(name)] = SpriteAt(place, *size);
  }

  // Reached by a picture too large to pack, a missing file or an unreadable header. The last two
  // give the 64 x 64 placeholder, which is small enough to be packed and remembered under the
  // name.
  Bitmap pixels = Decoded(bytes, file);
  if (IsPackable(pixels)) return _packed[std::string(name)] = Pack(pixels);
  Sprite sprite = Sprite::FromBitmap(std::move(pixels));
  alone = sprite.texture;
  return sprite;
}

TexturePtr ArtLibrary::LoadTexture(std::string_view name, Wrap wrap) {
  std::weak_ptr<Texture>& known = _textures[static_cast<int>(wrap)][std::string(name)];
  TexturePtr texture = known.lock();
  // The map holds only a weak pointer, so the local one must keep the new texture alive until the
  // caller has it.
  if (!texture) known = texture = Texture::Create(ReadArt(name), wrap);
  return texture;
}

Sprite ArtLibrary::Pack(const Bitmap& pixels) {
  if (pixels.IsEmpty() || !IsPackable(pixels)) return Sprite::FromBitmap(pixels);
  const Place place = MakeRoom(pixels.Size());
  place.page->Patch(place.corner, WithGutter(pixels));
  return SpriteAt(place, pixels.Size());
}

// Only the newest page is filled: what is loaded together is likely to be drawn together.
ArtLibrary::Place ArtLibrary::MakeRoom(Vec2i size) {
  const Vec2i padded = PaddedSize(size);
  std::optional<Vec2i> corner = _page ? FreeCorner(padded) : std::nullopt;
  if (!corner) {
    // The old page lives on through the sprites that point to it. The new outline is a single run
    // at height 0 across the whole width.
    _page = std::make_shared<Texture>(kPageSize);
    _outline = {Run{}};
    corner = Vec2i{};
  }
  Fill(*corner, padded);
  return {_page, *corner};
}

Sprite ArtLibrary::SpriteAt(const Place& place, Vec2i size) {
  // The region leaves out the gutter, so a picture 512 wide covers 512 / 4096 = 0.125 of the page.
  const Vec2 min = Vec2(place.corner + kGutter) / Vec2(kPageSize);
  const Vec2 share = Vec2(size) / Vec2(kPageSize);
  return {.texture = place.page, .region = {min.x, min.y, share.x, share.y}, .pixelSize = size};
}

// The lowest place that the outline leaves, and of those the one furthest left. Pictures of any mix
// of sizes fill most of a page so, in whatever order they come.
std::optional<Vec2i> ArtLibrary::FreeCorner(Vec2i size) const {
  std::optional<Vec2i> best;
  for (auto run = _outline.begin(); run != _outline.end(); ++run) {
    const int right = run->x + size.x;
    if (right > kPageSize.x) break;
    int bottom = 0;
    // The picture rests on the highest run beneath it. With runs at (0, 100) and (300, 40), one
    // 200 wide would lie at height 100 on the left but at 40 from x = 300, so the second place
    // wins.
    for (auto under = run; under != _outline.end() && under->x < right; ++under) {
      bottom = std::max(bottom, under->top);
    }
    if (bottom + size.y <= kPageSize.y && (!best || bottom < best->y)) best = {run->x, bottom};
  }
  return best;
}

void ArtLibrary::Fill(Vec2i corner, Vec2i size) {
  const int right = corner.x + size.x;
  const auto startsBefore = [](const Run& run, int x) { return run.x < x; };
  // Filling 100 x 50 at the corner of an empty page first splits the outline at x = 100, then
  // replaces what lies before it: {0, 0} becomes {0, 50}, {100, 0}.
  auto rest = std::lower_bound(_outline.begin(), _outline.end(), right, startsBefore);
  // Right of the picture, the outline stays where it was.
  if (right < kPageSize.x && (rest == _outline.end() || rest->x > right)) {
    rest = _outline.insert(rest, {right, std::prev(rest)->top});
  }
  const auto covered = std::lower_bound(_outline.begin(), rest, corner.x, startsBefore);
  _outline.insert(_outline.erase(covered, rest), {corner.x, corner.y + size.y});
  // Neighbours of equal height become one run that keeps the left one's start, so the outline
  // stays short.
  const auto level = [](const Run& a, const Run& b) { return a.top == b.top; };
  _outline.erase(std::unique(_outline.begin(), _outline.end(), level), _outline.end());
}

}  // namespace vlmr
