#include "galleries/red_tree/rules/branch_strip.h"

#include <cmath>

#include "core/helpers/extensions.h"

namespace vlmr::RedTree {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr float kStiffNearRoot = 1.2f;

// About 1 long, and by the place alone, so that a side branch stays on its joint. Each offspring
// has a depth of its own, and so its own bends.
Vec2 BendAt(Vec3 place) {
  const auto wave = [&place](Vec2 across, float phase) {
    return std::sin(Dot(Vec2(place), across) + phase * place.z);
  };
  return {wave({0.5f, 1.9f}, 1.7f) + 0.35f * wave({-1.6f, 3.9f}, 4.1f),
          wave({1.8f, -0.6f}, 2.9f) + 0.35f * wave({4.1f, 1.4f}, 5.3f)};
}

// Of length 1. Centres bent or stepped far apart, up to what a float holds on either side, lie
// further apart than a float holds, or their distance's square does, so their direction is then
// taken from a wider number.
Vec2 Towards(Vec2 from, Vec2 to) {
  const Vec2 between = to - from;
  if (std::isfinite(Dot(between, between))) return Normalized(between);
  return Vec2(glm::normalize(glm::dvec2(to) - glm::dvec2(from)));
}

// Halfway between two directions; the first where the path turns straight back.
Vec2 Mitre(Vec2 in, Vec2 out) {
  const Vec2 between = Normalized(in + out);
  return between == Vec2() ? in : between;
}

}  // namespace

BranchStrip::BranchStrip(const Skeleton& skeleton, const Branch& branch, bool isTrunk, float gnarl)
    : _widths{.maxWidth = branch.maxWidth, .minWidth = branch.minWidth} {
  const Vec3 root = skeleton.branchPieces.at(0).pos;
  for (const int index : branch.branchPieces) {
    const Vec3 place = skeleton.branchPieces[index].pos;
    const float freedom = Clamp01(Distance(place, root) / kStiffNearRoot);
    _centers.push_back(Vec2(place) + BendAt(place) * (gnarl * freedom));
  }
  const auto direction = [&](int segment) {
    if (isTrunk && segment == 0) return kUp;
    return Towards(_centers[segment], _centers[segment + 1]);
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
