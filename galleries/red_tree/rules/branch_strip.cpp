#include "galleries/red_tree/rules/branch_strip.h"

#include "core/helpers/extensions.h"

namespace vlmr::RedTree {
namespace {

constexpr Vec2 kUp{0, 1};

// Halfway between two directions; the first where the path turns straight back.
Vec2 Mitre(Vec2 in, Vec2 out) {
  const Vec2 between = Normalized(in + out);
  return between == Vec2() ? in : between;
}

}  // namespace

BranchStrip::BranchStrip(const Skeleton& skeleton, const Branch& branch, bool isTrunk)
    : _widths{.maxWidth = branch.maxWidth, .minWidth = branch.minWidth} {
  for (const int index : branch.branchPieces) {
    _centers.emplace_back(skeleton.branchPieces[index].pos);
  }
  const auto direction = [&](int segment) {
    if (isTrunk && segment == 0) return kUp;
    return Normalized(_centers[segment + 1] - _centers[segment]);
  };
  for (int i = 0; Segments() > 0 && i <= Segments(); ++i) {
    const Vec2 along = Mitre(direction(std::max(i - 1, 0)), direction(std::min(i, Segments() - 1)));
    _leftwards.push_back(Extensions::PerpendicularCounterClockwise(along));
  }
}

void BranchStrip::Reveal(int segments, const Curve& thickness,
                         std::vector<CrossSection>& sections) const {
  sections.clear();
  sections.reserve(_centers.size());
  for (int i = 0; i <= segments; ++i) {
    const float width = _widths.WidthAt(thickness, static_cast<float>(i) / segments);
    const Vec2 half = _leftwards.at(i) * (width / 2);
    sections.push_back({_centers[i] + half, _centers[i] - half, width});
  }
}

}  // namespace vlmr::RedTree
