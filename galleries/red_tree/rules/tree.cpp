#include "galleries/red_tree/rules/tree.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/helpers/hv_random.h"

namespace vlmr::RedTree {
namespace {

constexpr std::size_t kFewestFreePieces = 4;

float PlanarDistanceSquared(Vec3 a, Vec3 b) {
  const Vec2 between(a - b);
  return Dot(between, between);
}

}  // namespace

Tree::Tree(int nrOfLeaves, Vec3 startPoint, float startWidth, const Crown& crown,
           const TreeSettings& settings, Random& random)
    : _settings(&settings), _climber(Climber{&random}), _startWidth(startWidth) {
  SpreadLeaves(nrOfLeaves, startPoint.z, crown, random);
  _skeleton.branchPieces.push_back({.pos = startPoint, .dir = {0, 1, 0}});
  _pullOf.push_back(kNotPulled);
}

void Tree::SpreadLeaves(int count, float z, const Crown& crown, Random& random) {
  for (int i = 0; i < count; ++i) {
    const Vec2 unit = random.InsideUnitCircle();
    const float widerX = random.Float(0, _settings->EllipsRadiusOffset);
    const float widerY = random.Float(0, _settings->EllipsRadiusOffset);
    const Vec2 offset = (crown.leafEllipsRadius + Vec2(widerX, widerY)) * unit;
    _leaves.push_back({.pos = Vec3(offset, z) + crown.leafOrigin});
  }
}

// A root that no leaf can pull first wanders towards them, a step at a time until a leaf is within
// reach of its tip. Each step looks at every leaf, so the climb is cut into looks at a few.
void Tree::ClimbALook() {
  Climber& climber = *_climber;
  const Vec2 tip(_skeleton.branchPieces.back().pos);
  const auto isNearTip = [&](const Leaf& leaf) {
    return Distance(Vec2(leaf.pos), tip) < _settings->MaxLeafDistance.y;
  };
  bool stops = climber.steps >= _settings->SubTrunkSearchLeafMaxTryCount;
  if (!stops) {
    const auto from = _leaves.begin() + static_cast<std::ptrdiff_t>(climber.nextLeaf);
    const auto to = from + static_cast<std::ptrdiff_t>(
                               std::min(kLeavesALook, _leaves.size() - climber.nextLeaf));
    stops = std::any_of(from, to, isNearTip);
    climber.nextLeaf += static_cast<std::size_t>(to - from);
  }
  if (!stops) {
    if (climber.nextLeaf < _leaves.size()) return;
    StepOn(*climber.random);
    ++climber.steps;
    climber.nextLeaf = 0;
    return;
  }
  Random& random = *climber.random;
  _climber.reset();
  const float reached = HVRandom::RangeMinMax(random, _settings->MinLeafDistance);
  const float withinReach = HVRandom::RangeMinMax(random, _settings->MaxLeafDistance);
  _reachedSquared = reached * reached;
  _withinReachSquared = withinReach * withinReach;
}

void Tree::StepOn(Random& random) {
  const float angle =
      HVRandom::RangeMinMax(random, _settings->SubTrunkGrowDirMinMaxAngle) * kDegToRad;
  // A piece of the climb that leaves pull in the first pass sets off in its climbing direction.
  const int tip = static_cast<int>(_skeleton.branchPieces.size()) - 1;
  const Vec3 climb = Normalized(Vec3(std::cos(angle), std::sin(angle), 0));
  PullsOn(tip).growDir = climb;
  GrowFrom(tip, climb);
}

void Tree::GrowUntil(const std::function<bool()>& outOfTime) {
  while (IsGrowing()) {
    GrowOneStep();
    if (outOfTime()) return;
  }
}

void Tree::GrowOnePass() {
  while (_climber) ClimbALook();
  if (!IsGrowing()) return;
  if (_reachingOut) {
    while (_reachingOut) ReachOutAStep();
    return;
  }
  while (_nextLeaf < _leaves.size()) GrowOneStep();
  GrowOneStep();
}

void Tree::GrowOneStep() {
  if (_climber) return ClimbALook();
  if (_reachingOut) return ReachOutAStep();
  if (_nextLeaf == _leaves.size()) return EndPass();
  Leaf& leaf = _leaves[_nextLeaf++];
  LookAround(leaf);
  Pull(leaf);
}

void Tree::LookAround(Leaf& leaf) const {
  const auto& pieces = _skeleton.branchPieces;
  auto piece = pieces.begin() + leaf.piecesSeen;
  for (; piece != pieces.end() && !leaf.reached; ++piece, ++leaf.piecesSeen) {
    const float squared = PlanarDistanceSquared(leaf.pos, piece->pos);
    leaf.reached = squared < _reachedSquared;
    if (squared > _withinReachSquared || (leaf.nearest && squared >= leaf.nearestSquared)) continue;
    leaf.nearest = leaf.piecesSeen;
    leaf.nearestSquared = squared;
  }
}

void Tree::Pull(const Leaf& leaf) {
  if (leaf.reached || !leaf.nearest) return;
  Attraction& pull = PullsOn(*leaf.nearest);
  pull.growDir += Normalized(leaf.pos - _skeleton.branchPieces[pull.piece].pos);
  ++pull.count;
}

Tree::Attraction& Tree::PullsOn(int piece) {
  int& place = _pullOf[piece];
  if (place == kNotPulled) {
    place = static_cast<int>(_pulls.size());
    _pulls.push_back({piece, _skeleton.branchPieces[piece].dir});
  }
  return _pulls[place];
}

// Every pulled piece grows one more, in the order of the pieces, and then has its own direction
// again.
void Tree::EndPass() {
  _nextLeaf = 0;
  if (ReachesTheLastLeavesBeforeABranch()) {
    ReachForTheLastLeaves();
  } else if (std::erase_if(_leaves, [](const Leaf& leaf) { return leaf.reached; }) == 0) {
    ++_idlePasses;
  }
  GrowThePulled();
  if (!IsGrowing()) {
    _reachingOut = !_leaves.empty() && !HasABranch();
    if (!_reachingOut) LetGoOfThePulls();
  }

  // The root attracts in the first pass only, so the leaves start their search again without it.
  if (std::exchange(_rootPassed, true)) return;
  for (Leaf& leaf : _leaves) leaf = {.pos = leaf.pos, .piecesSeen = 1};
}

// In the order of the pieces.
void Tree::GrowThePulled() {
  std::ranges::sort(_pulls, {}, &Attraction::piece);
  for (const Attraction& pull : _pulls) {
    if (pull.count > 0) GrowFrom(pull.piece, Normalized(pull.growDir));
    _pullOf[pull.piece] = kNotPulled;
  }
  _pulls.clear();
}

// A tree that stops never pulls again, and a crown of millions of pieces keeps megabytes here.
void Tree::LetGoOfThePulls() {
  std::vector<Attraction>().swap(_pulls);
  std::vector<int>().swap(_pullOf);
}

// A tree whose growth ends without a branch would be left out. So it is where the steps that its
// leaves pull land beyond the reach of every leaf: where a root's first step does, the tree grows
// no more after the root's pass, and where a piece's steps do, the leaves pull it into a fan of
// twigs, one more each pass, until the tree stops. Its leaves pull on its newest piece instead, a
// piece a step, until the chain from it to the root is a branch.
void Tree::ReachOutAStep() {
  ReachForTheLastLeaves();
  GrowThePulled();
  if (!FirstChainIsABranch()) return;
  _reachingOut = false;
  LetGoOfThePulls();
}

// The first chain of the cut runs from the newest piece to the root; it is most often the branch.
bool Tree::FirstChainIsABranch() const {
  const auto& pieces = _skeleton.branchPieces;
  int length = 0;
  for (int index = static_cast<int>(pieces.size()) - 1;
       index != BranchPiece::kNoParent && length < _settings->MinAmountOfBranchPieces;
       index = pieces[index].parent) {
    ++length;
  }
  return length >= _settings->MinAmountOfBranchPieces;
}

bool Tree::HasABranch() const {
  return FirstChainIsABranch() ||
         GivesTheRootABranch(_skeleton, _settings->MinAmountOfBranchPieces);
}

// Once its leaves are gone a tree grows no more, so this is the tree that would be left out.
bool Tree::ReachesTheLastLeavesBeforeABranch() const {
  return !_leaves.empty() && std::ranges::all_of(_leaves, &Leaf::reached) && !HasABranch();
}

// A root that stands amid its leaves, within the reached distance of them all, would have nothing
// to grow. Instead they all pull on the newest piece, whose chain to the root so grows by one a
// pass until it is a branch, and are looked at afresh in the next pass.
void Tree::ReachForTheLastLeaves() {
  const int newest = static_cast<int>(_skeleton.branchPieces.size()) - 1;
  const Vec3 from = _skeleton.branchPieces[newest].pos;
  Attraction& pull = PullsOn(newest);
  for (Leaf& leaf : _leaves) {
    pull.growDir += Normalized(leaf.pos - from);
    ++pull.count;
    leaf = {.pos = leaf.pos, .piecesSeen = 1};
  }
}

// The direction is of length 1.
void Tree::GrowFrom(int index, Vec3 growDir) {
  const BranchPiece& parent = _skeleton.branchPieces[index];
  const Vec3 dir = growDir + _settings->GrowOffset;
  const Vec3 pos = parent.pos + dir * _settings->BranchLength;
  _skeleton.branchPieces.push_back({.pos = pos, .parent = index, .dir = dir});
  _pullOf.push_back(kNotPulled);
}

void Tree::LetGoOfBones() {
  _skeleton = {};
  std::vector<Leaf>().swap(_leaves);
  _nextLeaf = 0;
}

bool Tree::CutIntoBranches(Random& random) {
  BranchCutter cutter = Cutter();
  cutter.CutUntil([] { return false; }, random);
  return cutter.HasRoot();
}

BranchCutter Tree::Cutter() {
  return {_skeleton, _startWidth * _settings->SubTrunkAreaMultiplier, *_settings};
}

Tree OffspringPlanter::PlantNext(Random& random) {
  const BranchPiece& piece = TakePiece(random);
  const int nrOfLeaves = random.Int(_settings.MinNrOfLeaves, _settings.MaxNrOfLeaves);
  const Vec3 behind{0, 0, _settings.PerSubTrunkZOffset * static_cast<float>(++_planted)};
  return {nrOfLeaves, piece.pos + behind, piece.width, _crown, _settings, random};
}

const BranchPiece& OffspringPlanter::TakePiece(Random& random) {
  if (_freePieces.size() < kFewestFreePieces) {
    _freePieces.resize(_trunk.branchPieces.size());
    std::iota(_freePieces.begin(), _freePieces.end(), 0);
  }
  const int count = static_cast<int>(_freePieces.size());
  const Vec2 window = _settings.MinMaxSubBranchTrunkIndex * static_cast<float>(count) - 1.0f;
  const int drawn = random.Int(FloorToInt(window.x), FloorToInt(window.y));
  const auto taken = _freePieces.begin() + Clamp(drawn, 0, count - 1);
  const BranchPiece& piece = _trunk.branchPieces[*taken];
  _freePieces.erase(taken);
  return piece;
}

}  // namespace vlmr::RedTree
