/*
 * Checks what a range on each single number cannot: rules that tie the parts of a pair or a vector
 * together.
 */
#include "galleries/red_tree/rules/tree_settings.h"

#include <cmath>

namespace vlmr::RedTree {

void TreeSettings::Validate() const {
  const float middle = (StartTrunkMinMaxAngle.x + StartTrunkMinMaxAngle.y) / 2;
  Require(middle >= kLeastMiddleAngle && middle <= kMostMiddleAngle, "StartTrunkMinMaxAngle",
          "angles whose middle is from 56.6 to 123.4");
  Require(Length(Vec3(GrowOffset)) <= kLongestGrowOffset, "GrowOffset",
          "an offset whose length is at most 4.6");
  const Vec2 trunk = TrunkGroundAndLineThicknessMinMax;
  Require(trunk.y > 0, "TrunkGroundAndLineThicknessMinMax", "a maximum above 0");
  // Two widths that each fit a float can differ by more than one holds: 3e38 less -3e38 is
  // infinite.
  Require(std::isfinite(trunk.y - trunk.x), "TrunkGroundAndLineThicknessMinMax",
          "widths whose difference is a number");
}

}  // namespace vlmr::RedTree
