#include "galleries/red_tree/rules/tree_settings.h"

namespace vlmr::RedTree {

void TreeSettings::Validate() const {
  const auto descends = [](float degrees) { return degrees >= 1 && degrees <= 179; };
  Require(descends(StartTrunkMinMaxAngle.x) && descends(StartTrunkMinMaxAngle.y),
          "StartTrunkMinMaxAngle", "angles from 1 to 179, at which the foot descends");
  Require(TrunkGroundAndLineThicknessMinMax.y > 0, "TrunkGroundAndLineThicknessMinMax",
          "a maximum above 0");
  Require(GrowTrunkSegmentStep > 0, "GrowTrunkSegmentStep", "at least 1");
  Require(GrowOffspringSegmentStep > 0, "GrowOffspringSegmentStep", "at least 1");
}

}  // namespace vlmr::RedTree
