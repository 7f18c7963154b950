/*
 * Cuts a sliced or tiled sprite into a grid of patches, so that its borders keep their size where
 * they fit while its middle stretches or repeats. AddSlices makes one Slicing for the columns and
 * one for the rows, then hands pairs of their pieces to AddPatch, which a derived list supplies.
 * Pieces without size are left out, as is the centre on request.
 */
#include "engine/render/draw_list.h"

namespace vlmr {
namespace {

constexpr int kMaxTilesPerAxis = 256;

// How a sliced or tiled sprite is cut along one axis: a border, the middle's pieces, a border.
class Slicing {
 public:
  // Both ranges are (from, to).
  struct Piece {
    Vec2 place, uv;
    bool inMiddle = false;
  };

  // A negative length mirrors it. The borders shrink when they do not fit.
  Slicing(float start, float length, float pixels, Vec2 border, float unitsPerPixel, bool tiled)
      : _start(start), _end(start + length), _uv(border.x / pixels, 1 - border.y / pixels) {
    const float wanted = (border.x + border.y) * unitsPerPixel;
    // Borders that want 8 in a length of 4 are halved, which leaves no middle.
    const float fit = wanted > std::abs(length) ? std::abs(length) / wanted : 1;
    const float scale = std::copysign(unitsPerPixel * fit, length);
    _middle = {_start + border.x * scale, _end - border.y * scale};
    const float tile = (pixels - border.x - border.y) * scale;
    if (tiled && tile != 0) {
      // A middle of 12 with tiles of 8 holds 1.5 tiles. Beyond the cap the tiles grow instead, as
      // PlaceOf spreads them over the whole middle.
      _tiles = Clamp((_middle.y - _middle.x) / tile, 1e-4f, float{kMaxTilesPerAxis});
    }
  }

  // The margin keeps rounding, such as 3.00005 tiles, from adding a sliver of a fourth.
  int Count() const { return std::max(1, CeilToInt(_tiles - 1e-4f)) + 2; }

  Piece At(int index) const {
    if (index == 0) return {{_start, _middle.x}, {0, _uv.x}};
    if (index == Count() - 1) return {{_middle.y, _end}, {_uv.y, 1}};
    const float from = static_cast<float>(index - 1);
    const bool last = index == Count() - 2;
    // The last piece ends where the border begins; of 1.5 tiles it shows half a tile.
    return {{PlaceOf(from), last ? _middle.y : PlaceOf(from + 1)},
            {_uv.x, Lerp(_uv.x, _uv.y, _tiles - from)},
            true};
  }

  // Goes by place, not index: without a border, the first middle piece lies on the outer edge.
  bool IsFirst(const Piece& piece) const { return piece.place.x == _start; }
  bool IsLast(const Piece& piece) const { return piece.place.y == _end; }

 private:
  float PlaceOf(float tiles) const { return Lerp(_middle.x, _middle.y, tiles / _tiles); }

  float _start, _end;
  Vec2 _uv;  // Of the middle.
  Vec2 _middle;
  float _tiles = 1;
};

Rect Span(Vec2 across, Vec2 up) { return Rect::FromMinMax({across.x, up.x}, {across.y, up.y}); }

}  // namespace

void DrawList::AddSlices(const Sprite& sprite, const Rect& rect, SpriteMode mode,
                         float unitsPerPixel, bool fillCenter, Color color) {
  const bool tiled = mode == SpriteMode::Tiled;
  const SpriteBorder& border = sprite.border;
  const Slicing columns(rect.x, rect.width, sprite.pixelSize.x, {border.left, border.right},
                        unitsPerPixel, tiled);
  const Slicing rows(rect.y, rect.height, sprite.pixelSize.y, {border.bottom, border.top},
                     unitsPerPixel, tiled);
  for (int y = 0; y < rows.Count(); ++y) {
    const Slicing::Piece row = rows.At(y);
    if (row.place.x == row.place.y) continue;
    for (int x = 0; x < columns.Count(); ++x) {
      const Slicing::Piece column = columns.At(x);
      if (column.place.x == column.place.y) continue;
      if (!fillCenter && row.inMiddle && column.inMiddle) continue;
      // Only sides on the sprite's outline are smoothed, since smoothed joins between patches
      // would show as seams.
      const EdgeMask outer = columns.IsFirst(column) << 0 | rows.IsLast(row) << 1 |
                             columns.IsLast(column) << 2 | rows.IsFirst(row) << 3;
      AddPatch(sprite, Span(column.place, row.place), Span(column.uv, row.uv), color, outer);
    }
  }
}

}  // namespace vlmr
