// The outline of a branch at one moment of its growth, as a ribbon of cross-sections.
#pragma once

#include <vector>

#include "galleries/red_tree/rules/skeleton.h"

namespace vlmr::RedTree {

// Across one piece. The segment between two of them is a quad.
struct CrossSection {
  Vec2 left, right;
  float width = 0;
};

class BranchStrip {
 public:
  static constexpr int kFirstSegments = 2;

  // A trunk stands square on the ground, whichever way it sets off.
  BranchStrip(const Skeleton& skeleton, const Branch& branch, bool isTrunk, float gnarl = 0);

  int Segments() const { return static_cast<int>(_centers.size()) - 1; }
  // The part revealed always tapers to its present tip, so a branch thickens as it grows.
  void Reveal(int segments, const Curve& thickness, std::vector<CrossSection>& sections) const;

 private:
  Branch _widths;
  std::vector<Vec2> _centers;
  std::vector<Vec2> _leftwards;  // Of length 1.
};

}  // namespace vlmr::RedTree
