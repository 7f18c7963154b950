#include "core/helpers/list_extensions.h"
#include "galleries/boogie_woogie/rules/generator_stages.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr int kLaneStep = 2;
constexpr int kEdgeThickness = 1;

// The horizontal or the vertical lanes, while they are being laid.
class LaneSet {
 public:
  LaneSet(BWPaintingModel& model, Random& random, bool horizontal)
      : _model(model),
        _random(random),
        _horizontal(horizontal),
        _lanes(horizontal ? model.HorLanes : model.VertLanes),
        _length(horizontal ? model.GetWidth() : model.GetHeight()) {
    const int lines = horizontal ? model.GetHeight() : model.GetWidth();
    for (int line = kEdgeThickness; line < lines - kEdgeThickness; line += kLaneStep) {
      _freeLines.push_back(line);
    }
    const LaneType edge = horizontal ? LaneType::EdgeHorizontal : LaneType::EdgeVertical;
    _lanes = {MakeLane(edge, 0, 0, _length - 1), MakeLane(edge, lines - 1, 0, _length - 1)};
  }

  bool HasInnerLane() const { return _lanes.size() > 2; }

  void AddFullLanes(int count) {
    for (int i = 0; i < count && !_freeLines.empty(); ++i) {
      const int line = ListExtensions::GetRandomValueAndRemove(_random, _freeLines);
      Paint(MakeLane(_horizontal ? LaneType::FullHorizontal : LaneType::FullVertical, line, 0,
                     _length - 1));
    }
    Sort();
  }

  // Between any two of the other lanes, all of which must be full ones.
  void AddPartialLanes(int count, const LaneSet& across) {
    for (int i = 0; i < count && across.HasInnerLane() && !_freeLines.empty(); ++i) {
      const int line = ListExtensions::GetRandomValueAndRemove(_random, _freeLines);
      const int a = HVRandom::IndexIn(_random, across._lanes);
      int b = a;
      while (!across.IsPair(a, b)) b = HVRandom::IndexIn(_random, across._lanes);
      PaintPartial(line, across._lanes[std::min(a, b)], across._lanes[std::max(a, b)]);
    }
    Sort();
  }

  // Between two of the other lanes, on a line that both of them reach.
  void AddFittedLanes(int count, const LaneSet& across) {
    for (int i = 0; i < count && across.HasInnerLane(); ++i) {
      bool added = false;
      for (int attempt = 0; attempt < kMaxDraws && !added; ++attempt) added = TryFitLane(across);
      if (added) continue;
      LogError("We didn't find a fitting {}-value for a partial {} line. INvestigate",
               _horizontal ? "Y" : "X", _horizontal ? "horizontal" : "vertical");
    }
    Sort();
  }

  // On the side where the lanes begin or on that where they end, in the order of the lanes.
  std::vector<Vec2i> Entrances(bool atEnd) const {
    std::vector<Vec2i> entrances;
    for (const Lane& lane : _lanes) {
      if (lane.IsEdge() || (atEnd ? lane.End() != _length : lane.Start() != 0)) continue;
      const int along = atEnd ? _length : -1;
      entrances.push_back(_horizontal ? Vec2i(along, lane.Line()) : Vec2i(lane.Line(), along));
    }
    return entrances;
  }

 private:
  Lane MakeLane(LaneType type, int line, int first, int last) const {
    const int length = last - first + 1;
    return {type, _horizontal ? RectInt{first, line, length, 1} : RectInt{line, first, 1, length}};
  }

  // Two different lanes, but not the two edges: a lane between those would be a full one.
  bool IsPair(int a, int b) const { return a != b && std::abs(a - b) != std::ssize(_lanes) - 1; }

  // The lower one first. When the draws run out: line 1, and the first inner lane.
  std::pair<Lane, Lane> DrawPair() const {
    const int a = HVRandom::IndexIn(_random, _lanes);
    const auto b = DrawIndexUntil(_random, _lanes.size(), [&](int i) { return IsPair(a, i); });
    if (b) return {_lanes[std::min(a, *b)], _lanes[std::max(a, *b)]};
    const Lane& only = _lanes[1];
    return {MakeLane(only.Type, 1, 0, only.End() - only.Start() - 1), only};
  }

  bool TryFitLane(const LaneSet& across) {
    const auto [from, to] = across.DrawPair();
    for (std::size_t draws = 0; draws < _freeLines.size(); ++draws) {
      const int index = HVRandom::IndexIn(_random, _freeLines);
      if (!from.Reaches(_freeLines[index]) || !to.Reaches(_freeLines[index])) continue;
      PaintPartial(ListExtensions::TakeAt(_freeLines, index), from, to);
      return true;
    }
    return false;
  }

  void PaintPartial(int line, const Lane& from, const Lane& to) {
    Paint(MakeLane(_horizontal ? LaneType::PartialHorizontal : LaneType::PartialVertical, line,
                   from.Line(), to.Line()));
  }

  void Paint(const Lane& lane) {
    _lanes.push_back(lane);
    for (const Vec2i& cell : lane.LaneCells()) {
      _model.SetStaticData(cell, TileState::Road);
      _model.UnsetStaticData(cell, TileState::NonWalkable);
    }
  }

  void Sort() { std::ranges::stable_sort(_lanes, {}, &Lane::Line); }

  BWPaintingModel& _model;
  Random& _random;
  bool _horizontal;
  std::vector<Lane>& _lanes;
  int _length;                  // Of a full lane.
  std::vector<int> _freeLines;  // The odd rows or columns that have no lane yet.
};

}  // namespace

void GenerateLanes(BWPaintingModel& model, Random& random) {
  const BwDetails& details = model.Details();
  LaneSet rows(model, random, true);
  LaneSet columns(model, random, false);
  rows.AddFullLanes(details.horFullLaneCount);
  columns.AddFullLanes(details.verFullLaneCount);

  // Without a full row, the partial columns wait for partial rows to end on.
  const bool columnsComeLast = !rows.HasInnerLane();
  columns.AddPartialLanes(details.verPartialLaneCount, rows);
  rows.AddFittedLanes(details.horPartialLaneCount, columns);
  if (columnsComeLast) columns.AddFittedLanes(details.verPartialLaneCount, rows);

  const auto left = rows.Entrances(false), top = columns.Entrances(true);
  const auto right = rows.Entrances(true), bottom = columns.Entrances(false);
  std::vector<Vec2i>& all = model.Entrances;
  all.insert(all.end(), left.begin(), left.end());
  all.insert(all.end(), top.begin(), top.end());
  all.insert(all.end(), right.rbegin(), right.rend());
  all.insert(all.end(), bottom.rbegin(), bottom.rend());
}

}  // namespace vlmr::ZeduzeDuraru
