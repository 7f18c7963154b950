#include "galleries/red_tree/rules/tree_settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace vlmr::RedTree {

void TreeSettings::Validate() const {
  Require(TrunkGroundAndLineThicknessMinMax.y > 0, "TrunkGroundAndLineThicknessMinMax",
          "a maximum above 0");
  // A branch's tip steps by BranchLength towards the leaves that pull it, and many leaves pull one
  // tip at once, so that it passes between them. A leaf that a tip passes further away than it
  // reaches goes on pulling, and every pass adds a piece for it until the tree stops: with every
  // count at its most, ten offspring keep 1.3 million pieces at half a step, in passes of up to
  // 18 ms, against 85,000 in passes of 0.7 ms at a whole step. Either end of the pair is drawn.
  const float nearest = std::min(MinLeafDistance.x, MinLeafDistance.y);
  // Which of the two holds the slip cannot be known: the one falls back whose default agrees with
  // the other, so that the rest of the file stands.
  const Vec2 usual = TreeSettings().MinLeafDistance;
  const bool pairFallsBack = std::min(usual.x, usual.y) >= BranchLength;
  Require(nearest >= BranchLength || !pairFallsBack, "MinLeafDistance",
          fmt::format("both at least BranchLength, {}, the step of a branch", BranchLength));
  Require(nearest >= BranchLength, "BranchLength",
          fmt::format("at most the nearer end of MinLeafDistance, {}, at which a leaf is reached",
                      nearest));
}

}  // namespace vlmr::RedTree
