// The lines of a level. They lie flat on the ground beside the streets that can be reached,
// never on them, and all have one width, so that outline and walls join into one drawing.
#pragma once

#include <vector>

#include "galleries/city_grid/view/level_trim.h"

namespace vlmr::DarIrovUved {

// A line inside a straight run of cells, along one of their sides.
struct WallStrip {
  void Draw(DrawList& list, float width) const;

  Rect cells;  // In the level's own space.
  Side side = Side::Down;
  // Whether it runs on by its own width to fill a corner, before the first cell and after the last.
  bool capsFirst = false, capsLast = false;
};

// Where a street ends against one that goes on.
class WallLine final : public Renderer {
 public:
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override { strip.Draw(list, width); }

  WallStrip strip;
  float width = 0;
};

// Where a street that can be reached borders on anything else.
class StreetOutline final : public LevelRenderer {
 public:
  explicit StreetOutline(std::shared_ptr<const NYCLevelGrid> grid);

  void Draw(DrawList& list) override;

  float width = 0;

 private:
  std::vector<WallStrip> _strips;
};

}  // namespace vlmr::DarIrovUved
