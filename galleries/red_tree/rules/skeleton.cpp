#include "galleries/red_tree/rules/skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace vlmr::RedTree {
namespace {

// Hangs the branch on its first piece.
void AddBranch(Skeleton& skeleton, Branch branch, const Curve& thickness) {
  const int last = static_cast<int>(branch.branchPieces.size()) - 1;
  for (int i = 0; last > 0 && i <= last; ++i) {
    skeleton.branchPieces[branch.branchPieces[i]].width =
        branch.WidthAt(thickness, static_cast<float>(i) / static_cast<float>(last));
  }
  BranchPiece& base = skeleton.branchPieces[branch.branchPieces.front()];
  branch.earlierSibling =
      std::exchange(base.lastBranch, static_cast<int>(skeleton.branches.size()));
  skeleton.branches.push_back(std::move(branch));
}

// Takes the tip and its ancestors, up to the first that is taken already, which it answers.
int TraceChain(Skeleton& skeleton, int tip, float hue, std::vector<int>& chain) {
  chain.clear();
  int index = tip;
  while (index != BranchPiece::kNoParent && !skeleton.branchPieces[index].handled) {
    BranchPiece& piece = skeleton.branchPieces[index];
    piece.handled = true;
    piece.drawHue = hue;
    chain.push_back(index);
    index = piece.parent;
  }
  return index;
}

// A branch takes a width multiplied: an offspring's first the trunk's, and a side branch its
// joint's, where limb upon limb, and sibling upon sibling on one joint, widths grow as the
// multiplier to the power of the branches so borne. Either may pass what a float holds, and so may
// the step from the widest to the tip's width, which every width of the branch takes a share of.
// Where either would, every width of the branch would be no number, so it is as wide as it can be
// while that step is still a number.
float BranchWidth(float multiplied, float tip) {
  if (!std::isinf(multiplied) && !std::isinf(tip - multiplied)) return multiplied;
  constexpr float kMost = std::numeric_limits<float>::max();
  float width = multiplied > 0 ? (tip < 0 ? tip + kMost : kMost) : (tip > 0 ? tip - kMost : -kMost);
  while (std::isinf(tip - width)) width = std::nextafter(width, 0.0f);  // Rounded out by a hair.
  return width;
}

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const Vec2 middle = Lerp(b, c, t);
  return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

}  // namespace

int Skeleton::Height() const {
  std::vector<int> heights(std::max<std::size_t>(branchPieces.size(), 1));
  for (std::size_t i = 1; i < branchPieces.size(); ++i) {
    heights[i] = heights[branchPieces[i].parent] + 1;
  }
  return *std::max_element(heights.begin(), heights.end());
}

std::vector<int> Skeleton::ChildBranches(int piece) const {
  std::vector<int> children;
  for (int b = branchPieces[piece].lastBranch; b != BranchPiece::kNoBranch;
       b = branches[b].earlierSibling) {
    children.push_back(b);
  }
  std::reverse(children.begin(), children.end());
  return children;
}

void ReverseGenerateTrunk(std::vector<Vec2>& points, float groundY, const TreeSettings& settings,
                          Random& random) {
  const Vec2 angles = -settings.StartTrunkMinMaxAngle;
  std::vector<Vec2> foot;
  for (Vec2 point = points.at(0); point.y > groundY;) {
    const float angle = random.Float(angles.x, angles.y) * kDegToRad;
    point += Vec2(std::cos(angle), std::sin(angle)) * kMinPointDistance;
    foot.push_back(point);
  }
  points.insert(points.begin(), foot.rbegin(), foot.rend());
}

void GenerateBezierFoot(std::vector<Vec2>& points, Vec2 groundMin, Vec2 groundMax,
                        const TreeSettings& settings, Random& random) {
  const Vec2 end = points.at(0);
  const Vec2 start{random.Float(groundMin.x, groundMax.x),
                   groundMin.y + settings.TrunkEndpointYOffset};
  const Vec2 rise = start + Vec2(0, settings.PaintingTreeTrunkHeight);
  const Vec2 approach =
      end - Normalized(points.at(1) - end) * settings.TrunkBezierStartTangentMultiplier;
  const int count = CeilToInt(Distance(start, end) / kMinPointDistance);
  std::vector<Vec2> foot;
  foot.reserve(count);
  for (int i = 0; i < count; ++i) {
    foot.push_back(Bezier(start, rise, approach, end, static_cast<float>(i) / count));
  }
  points.insert(points.begin(), foot.begin(), foot.end());
}

Skeleton BuildTrunk(std::span<const Vec2> points, const TreeSettings& settings) {
  Skeleton trunk;
  for (const Vec2& point : points) {
    const int previous = static_cast<int>(trunk.branchPieces.size()) - 1;
    trunk.branchPieces.push_back({.pos = {point, 0}, .parent = previous});
  }
  Branch branch{.branchPieces = std::vector<int>(points.size()),
                .maxWidth = settings.TrunkGroundAndLineThicknessMinMax.y,
                .minWidth = settings.TrunkGroundAndLineThicknessMinMax.x};
  std::iota(branch.branchPieces.begin(), branch.branchPieces.end(), 0);
  AddBranch(trunk, std::move(branch), settings.TrunkThicknessCurve);
  return trunk;
}

bool CreateBranchData(Skeleton& skeleton, float maxWidthRoot, const TreeSettings& settings,
                      Random& random) {
  BranchCutter cutter(skeleton, maxWidthRoot, settings);
  cutter.CutUntil([] { return false; }, random);
  return cutter.HasRoot();
}

bool GivesTheRootABranch(const Skeleton& skeleton, int fewestPieces) {
  const auto& pieces = skeleton.branchPieces;
  std::vector<bool> taken(pieces.size());
  // The chains in the order of the cut; the first, from the newest piece, ends at the root, and a
  // later one may hang from it.
  for (int tip = static_cast<int>(pieces.size()) - 1; tip >= 0; --tip) {
    int length = 0, index = tip;
    for (; index != BranchPiece::kNoParent && !taken[index]; index = pieces[index].parent) {
      taken[index] = true;
      ++length;
    }
    if (length >= fewestPieces && index <= 0) return true;
  }
  return false;
}

bool BranchCutter::CutUntil(const std::function<bool()>& outOfTime, Random& random) {
  auto& pieces = _skeleton->branchPieces;
  if (!_ready && _readied == 0) _skeleton->branches.clear();
  while (_readied < pieces.size()) {
    const std::size_t end = std::min(pieces.size(), _readied + kReadiedAtOnce);
    for (; _readied < end; ++_readied) {
      pieces[_readied].handled = false;
      pieces[_readied].lastBranch = BranchPiece::kNoBranch;
    }
    if (outOfTime()) return false;
  }
  if (!_ready) _tip = static_cast<int>(pieces.size()) - 1;
  _ready = true;
  while (!IsDone()) {
    CutOneChain(random);
    if (outOfTime()) break;
  }
  return IsDone();
}

void BranchCutter::CutOneChain(Random& random) {
  auto& pieces = _skeleton->branchPieces;
  const int tip = _tip--;
  if (pieces[tip].handled) return;
  const float hue = random.Float(0.4f, 0.6f);
  const int joint = TraceChain(*_skeleton, tip, hue, _chain);
  if (static_cast<int>(_chain.size()) < _settings->MinAmountOfBranchPieces) return;

  float maxWidth = _maxWidthRoot;
  if (joint != BranchPiece::kNoParent) {
    _chain.push_back(joint);
    maxWidth = pieces[joint].width * _settings->SubTrunkAreaMultiplier2;
  }
  maxWidth = BranchWidth(maxWidth, _settings->MinimumBranchThickness);
  AddBranch(*_skeleton,
            {{_chain.rbegin(), _chain.rend()}, maxWidth, _settings->MinimumBranchThickness},
            _settings->BranchThicknessCurve);
}

bool BranchCutter::HasRoot() const {
  const auto& pieces = _skeleton->branchPieces;
  return !pieces.empty() && pieces.front().lastBranch != BranchPiece::kNoBranch;
}

}  // namespace vlmr::RedTree
