#include "galleries/red_tree/rules/tree_settings.h"

namespace vlmr::RedTree {

void TreeSettings::Validate() const {
  Require(TrunkGroundAndLineThicknessMinMax.y > 0, "TrunkGroundAndLineThicknessMinMax",
          "a maximum above 0");
}

}  // namespace vlmr::RedTree
