// A grid that derives its rows and columns from its number of children, inactive ones included. It
// asks an enclosing layout for no room of its own.
//
//   auto& grid = tiles.Add<FlexibleGridLayout>(FlexibleGridLayout::FitTypeEnum::Width);
//   grid.fitX = grid.fitY = grid.squareTiles = true;
#pragma once

#include "core/layout/flexible_grid.h"
#include "engine/ui/layout_group.h"

namespace vlmr {

class FlexibleGridLayout final : public LayoutGroup, public FlexibleGrid {
 public:
  using FlexibleGrid::FlexibleGrid;

  void Arrange(Axis axis) override;

  bool centerOutlineLastRow = false;

 private:
  void OnGridChanged() override { SetDirty(); }
  float Room(Axis axis) const;
  void PlaceChildren(Vec2 origin);
};

}  // namespace vlmr
