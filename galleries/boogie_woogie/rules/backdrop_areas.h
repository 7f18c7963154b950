// Measuring the areas of backdrop between the lanes.
#pragma once

#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr::ZeduzeDuraru {

// The rectangle from the start cell to the top and right of the backdrop that is joined to it.
class FindWhitespaceRectsFlood final : public AiFlood {
 public:
  void Set(Vec2i startPos) { _startPos = startPos; }
  RectInt GetRect() const { return {_startPos.x, _startPos.y, _maxWidth, _maxHeight}; }

  void Init(std::vector<AiFloodTile>& startTiles, const IAIGrid& grid) override;
  FloodState CheckTile(AiFloodTile tile, const IAIGrid& grid) override;
  bool Finalize(const IAIGrid&) override { return _maxWidth > 0 && _maxHeight > 0; }

 private:
  Vec2i _startPos;
  int _maxWidth = 0, _maxHeight = 0;
};

// Runs a strategy over the static grid. Its marks stay, and later floods pass marked cells by.
bool Flood(BWPaintingModel& model, AiFlood& flood);

// Largest first; among tall ones, widest first.
void SortAreas(std::vector<RectInt>& areas);

// The rows and columns of the lanes around a cell; -1 where the backdrop reaches the frame.
struct NeighbourLanes {
  static const NeighbourLanes Empty;

  int YTop = -1, YDown = -1, XLeft = -1, XRight = -1;
  bool operator==(const NeighbourLanes&) const = default;
};
// Also logs them. Empty on a lane and outside the grid.
NeighbourLanes GetNeighbourLanesFromPos(const BWPaintingModel& model, Vec2 worldPos);

}  // namespace vlmr::ZeduzeDuraru
