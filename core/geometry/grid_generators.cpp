/*
 * Cuts rectangles at random positions, either by splitting one piece at a time or into columns
 * that are each cut into rows. The first way moves pieces between two lists: result holds the
 * present tiling, and open those of them that may be split further. It stops at the drawn count or
 * when open is empty. The second way needs no retries, as its draws are limited to ranges that
 * leave space for the rest.
 */
#include "core/geometry/grid_generators.h"

#include "core/helpers/hv_random.h"

namespace vlmr::GridGenerators {
namespace {

// A side of exactly twice the minimum can be cut in only one place, which a draw hardly ever hits.
constexpr int kMaxFailedCutsInARow = 100'000;

void RemoveFirst(std::vector<Rect>& rects, const Rect& rect) {
  if (const auto found = std::ranges::find(rects, rect); found != rects.end()) rects.erase(found);
}

struct Cut {
  Rect first, second;  // Lower and upper, or left and right.
  float thinnerSide;
};

Cut DrawCut(Random& random, const Rect& rect, bool horizontal) {
  const Vec2 max = rect.Max();
  if (horizontal) {
    const float y = random.Float(rect.y, max.y);
    return {{rect.x, rect.y, rect.width, y - rect.y},
            {rect.x, y, rect.width, max.y - y},
            std::min(y - rect.y, max.y - y)};
  }
  const float x = random.Float(rect.x, max.x);
  return {{rect.x, rect.y, x - rect.x, rect.height},
          {x, rect.y, max.x - x, rect.height},
          std::min(x - rect.x, max.x - x)};
}

struct Subdivision {
  // A piece too small both ways leaves open but stays in result, so it still counts as a tile.
  void TryOneCut(Random& random) {
    const Rect rect = HVRandom::FromList(random, open);
    RemoveFirst(open, rect);
    const bool narrow = rect.width < 2 * minSize;
    const bool low = rect.height < 2 * minSize;
    if (narrow && low) return;

    // A piece that can be cut in only one direction gets that one, whatever is preferred: with
    // minSize 2, one 3 wide and 10 high is cut horizontally.
    const bool horizontal = (preferHorizontal || narrow) && !low;
    preferHorizontal = !horizontal;
    RemoveFirst(result, rect);
    const Cut cut = DrawCut(random, rect, horizontal);
    if (cut.thinnerSide < minSize) return PutBack(rect);

    failedCuts = 0;
    Keep(cut.first, true);
    Keep(cut.second, HasRoom(cut.second));
  }

  // Failures in a row are counted over all pieces together; at the limit the current piece is
  // closed, so the loop can end.
  void PutBack(const Rect& rect) {
    const bool hopeless = ++failedCuts == kMaxFailedCutsInARow;
    if (hopeless) failedCuts = 0;
    Keep(rect, HasRoom(rect) && !hopeless);
  }

  void Keep(const Rect& rect, bool staysOpen) {
    result.push_back(rect);
    if (staysOpen) open.push_back(rect);
  }

  bool HasRoom(const Rect& rect) const { return rect.width > minSize && rect.height > minSize; }

  float minSize;
  bool preferHorizontal;
  std::vector<Rect> open;  // Those that may still be cut.
  std::vector<Rect> result;
  int failedCuts = 0;
};

void CutIntoRows(Random& random, const Rect& column, int nrOfRows, std::vector<Rect>& cells) {
  float bottom = column.y;
  float free = column.height;
  for (int row = 0; row < nrOfRows; ++row) {
    const bool last = row == nrOfRows - 1;
    // The last row takes what is left up to the top, so rounding leaves no gap. With height 10,
    // the first of several rows gets 1 to 5.
    const float height = last ? column.Max().y - bottom : random.Float(0.1f * free, 0.5f * free);
    cells.push_back({column.x, bottom, column.width, height});
    bottom += height;
    free -= height;
  }
}

}  // namespace

std::vector<Rect> GenerateZandrelGridInRect(Random& random, const Rect& rect, float minSize,
                                            Vec2i minMaxTiles) {
  const bool horizontalFirst = random.Float(-1, 1) > 0;
  const int count = HVRandom::RangeMinMax(random, minMaxTiles, true);
  Subdivision pieces{minSize, horizontalFirst};
  pieces.Keep({0, 0, rect.width, rect.height}, true);
  while (std::ssize(pieces.result) < count && !pieces.open.empty()) pieces.TryOneCut(random);
  return std::move(pieces.result);
}

std::vector<Rect> GenerateNonUniformGridInRect(Random& random, const Rect& rect, int nrOfRows,
                                               int nrOfColumns) {
  std::vector<Rect> cells;
  float left = rect.x;
  float free = rect.width;
  for (int toGo = nrOfColumns - 1; toGo >= 0; --toGo) {
    const float share = std::min(1.0f / static_cast<float>(nrOfColumns), 0.1f);
    const float least = share * rect.width;
    // Keeps the least width for the columns still to come: with width 100 and four columns, the
    // first is drawn from 10 to 70.
    const float most = std::max(least, free - share * static_cast<float>(toGo) * rect.width);
    const float width = toGo == 0 ? rect.Max().x - left : random.Float(least, most);
    CutIntoRows(random, {left, rect.y, width, rect.height}, nrOfRows, cells);
    left += width;
    free -= width;
  }
  return cells;
}

}  // namespace vlmr::GridGenerators
