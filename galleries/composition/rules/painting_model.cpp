/*
 * Sets up one painting and answers questions about its points, planes and colours. Initialize
 * sizes the grid, copies the shape flags, draws the line offsets and ends with a single plane that
 * covers the whole shape. The edge and inside tests read the same flags, so they hold only after
 * Initialize. Neighbour lists are stored as indices into the list of planes and go stale as soon
 * as that list is changed or reordered.
 */
#include "galleries/composition/rules/painting_model.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "galleries/composition/rules/level_data.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// In local units, so it doesn't scale with the cells. Boxes that merely share an edge or a corner
// are made to overlap by it, whatever rounding does to their coordinates.
constexpr float kNeighbourGap = 0.03f;

// The first and last entries stay 0, as they belong to the outer edges. A count of 5 makes three
// draws, for entries 1 to 3; a count of 2 or less makes none.
std::vector<float> DrawOffsets(Random& random, int count, float reach) {
  std::vector<float> offsets(count);
  for (int i = 1; i < count - 1; ++i) offsets[i] = random.Float(-reach, reach);
  return offsets;
}

}  // namespace

// A combination of the two bits is not a single state and throws.
std::string_view LinePuzzleTile::TileStateToShortString(LinePuzzleTileState state) {
  if (state == LinePuzzleTileState::Empty) return "E";
  if (state == LinePuzzleTileState::Filled) return "F";
  throw std::out_of_range("item");
}

// The result indexes connections: 0 down, 1 right, 2 up, 3 left. The horizontal part decides
// first, so a diagonal counts as right or left, and a zero vector counts as down.
int LinePuzzleTile::ConnectionIndex(Vec2i direction) {
  if (direction.x != 0) return direction.x < 0 ? 3 : 1;
  return direction.y > 0 ? 2 : 0;
}

void CompRGBPaintingModel::Initialize(const CompRGBPuzzleSetupData& setupData, Random& random) {
  // Points sit on the outer edges too, so there is one cell fewer than there are points: 5 columns
  // over a width of 4 give cells of width 1. Both counts must be at least 2.
  SimpleGrid::Initialize(setupData.Cols, setupData.Rows,
                         setupData.WorldWidth / static_cast<float>(setupData.Cols - 1),
                         setupData.WorldHeight / static_cast<float>(setupData.Rows - 1),
                         [](int) { return LinePuzzleTile(); });
  _isMirrored = setupData.IsMirrored;
  _isDiamond = setupData.IsDiamond;
  _isCounterComposition = setupData.IsCounterComposition;
  _hideLines = setupData.HideLines;

  // Needs the flags set above. A diamond shape gets a reach of 0 but still goes through the same
  // calls to the generator.
  const float multiplier = HasDiamondShape() ? 0 : float{setupData.LineOffsetCellSizeMultplier};
  horLineYOffsets = DrawOffsets(random, Height(), CellHeight() * multiplier);
  verLineXOffsets = DrawOffsets(random, Width(), CellWidth() * multiplier);
  CreateFirstPlane();
}

void CompRGBPaintingModel::CreateFirstPlane() {
  using Corners = std::array<Vec2i, 4>;
  const int right = Width() - 1;
  const int top = Height() - 1;
  // Integer halves: 9 by 9 points give (4, 0), (8, 4), (4, 8) and (0, 4).
  const Corners diamond{{{right / 2, 0}, {right, top / 2}, {right / 2, top}, {0, top / 2}}};
  const Corners rectangle{{{0, 0}, {right, 0}, {right, top}, {0, top}}};

  Clear();
  CompRGBPlane& plane = planes.emplace_back(Vec2(CellWidth(), CellHeight()));
  for (const Vec2i& corner : HasDiamondShape() ? diamond : rectangle) plane.AddPoint(corner);
  plane.RecreateMesh();
  CacheNeighbours();
}

void CompRGBPaintingModel::Clear() {
  planes.clear();
  lines.clear();
  _neighbours.clear();
}

bool CompRGBPaintingModel::InsideGrid(int x, int y) const {
  if (!SimpleGrid::InsideGrid(x, y)) return false;
  if (!HasDiamondShape()) return true;
  const Vec2 point(x, y);
  const Vec2 half = Vec2(Width() - 1, Height() - 1) * 0.5f;
  // The four sides have slopes of 1 and -1, and points on them are inside. They run through the
  // corners of the first plane when the grid is square with an odd number of points a side. With 9
  // by 9, (1, 3) passes since 3 >= 4 - 1, and (1, 2) fails.
  return point.y <= half.y + point.x && point.y >= half.y - point.x &&
         point.y >= point.x - half.x && point.y <= half.x + static_cast<float>(Height() - 1 - x);
}

bool CompRGBPaintingModel::InsideGrid(int gridIndex) const {
  // The range of the index is tested first, so only a valid one is turned into coordinates.
  return SimpleGrid::InsideGrid(gridIndex) && InsideGrid(GetCellCoord(gridIndex));
}

bool CompRGBPaintingModel::IsUpperEdge(Vec2i point) const {
  const int top = Height() - 1;
  if (!HasDiamondShape()) return point.y == top;
  // The two upper sides, with their end points. With 9 by 9, (2, 6) lies on the left one, 6 >= 2 +
  // 4, and (6, 6) on the right one, 6 >= 12 - 6.
  return point.y >= point.x + top / 2 || point.y >= top + top / 2 - point.x;
}

bool CompRGBPaintingModel::IsLeftEdge(Vec2i point) const {
  if (!HasDiamondShape()) return point.x == 0;
  const int middle = (Height() - 1) / 2;
  // The lower left and upper left sides. The upper left one therefore counts as both an upper and
  // a left edge.
  return point.y <= middle - point.x || point.y >= point.x + middle;
}

bool CompRGBPaintingModel::IsState(int x, int y, LinePuzzleTileState state,
                                   bool checkIfInsideGrid) const {
  // A point outside has no state, so even a question for Empty is answered with false.
  if (checkIfInsideGrid && !InsideGrid(x, y)) return false;
  return (static_cast<int>((*this)(x, y).state) & static_cast<int>(state)) != 0;
}

void CompRGBPaintingModel::CacheNeighbours() {
  std::vector<Rect> bounds;
  bounds.reserve(planes.size());
  for (const CompRGBPlane& plane : planes) bounds.push_back(plane.GetLocalBounds());

  _neighbours.resize(planes.size());
  for (std::vector<int>& list : _neighbours) list.clear();
  for (int i = 0; i < PlaneCount(); ++i) {
    const Rect grown =
        Rect::FromMinMax(bounds[i].Min() - kNeighbourGap, bounds[i].Max() + kNeighbourGap);
    // Each pair is tested once and entered on both sides. Plane k receives the lower indices while
    // i climbs towards k, and the higher ones when i equals k, which keeps its list in rising
    // order without sorting.
    for (int j = i + 1; j < PlaneCount(); ++j) {
      if (!grown.Overlaps(bounds[j])) continue;
      _neighbours[i].push_back(j);
      _neighbours[j].push_back(i);
    }
  }
}

void CompRGBPaintingModel::ChangeNeighbourColorsInternal(int index, int newColorIndex) {
  // The plane at the index keeps its own colour. An index beyond the cached lists throws.
  for (const int neighbour : _neighbours.at(index)) planes[neighbour].materialIndex = newColorIndex;
}

std::set<int> CompRGBPaintingModel::GetUsedPlaneMaterialIndices() const {
  std::set<int> used;
  for (const CompRGBPlane& plane : planes) used.insert(plane.materialIndex);
  return used;
}

bool CompRGBPaintingModel::operator==(const CompRGBPaintingModel& other) const {
  const auto sameColor = [](const CompRGBPlane& a, const CompRGBPlane& b) {
    return a.materialIndex == b.materialIndex;
  };
  // Points are compared by state and connections. Planes are compared by colour at the same
  // position, not by shape, so both lists must be in the same order first.
  return std::equal(begin(), end(), other.begin(), other.end()) &&
         planes.size() <= other.planes.size() &&
         std::equal(planes.begin(), planes.end(), other.planes.begin(), sameColor);
}

}  // namespace vlmr::CompositionRedBlueYellow
