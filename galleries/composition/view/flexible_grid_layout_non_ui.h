// Places and scales its object's children in a grid, from the origin downwards, when it is asked
// to. A child is taken to be one unit square.
#pragma once

#include "core/layout/flexible_grid.h"
#include "engine/scene/component.h"

namespace vlmr::CompositionRedBlueYellow {

class FlexibleGridLayoutNonUI final : public Component, public FlexibleGrid {
 public:
  void RecalculateLayout();

  Vec2 size;  // The area to fill.

 private:
  void OnGridChanged() override {
    if (IsActiveAndEnabled()) RecalculateLayout();
  }
};

}  // namespace vlmr::CompositionRedBlueYellow
