// One offspring tree, grown by space colonisation: each leaf of a cloud pulls on the nearest piece
// within reach, every piece that is pulled grows one more, and a leaf that is reached goes.
//
//   OffspringPlanter planter(trunk, crown, settings);
//   Tree tree = planter.PlantNext(random);
//   while (tree.IsGrowing()) tree.GrowUntil(outOfTime);  // A slice each frame.
//
// A tree draws from the generator it was planted with until it has climbed: its leaves when it is
// planted, and its climb and its two distances in its first slices, before its first pass. Nothing
// else may draw from that generator in between, so that the tree is the same however its work is
// spread out.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "galleries/red_tree/rules/skeleton.h"

namespace vlmr::RedTree {

// What an auction changes about its trees.
struct Crown {
  int nrOfTrunkOffsprings = 3;
  Vec3 leafOrigin;  // Of the one ellipse in which the leaves of every offspring lie.
  Vec2 leafEllipsRadius;
};

class Tree {
 public:
  // The settings must outlive it, and the generator its climb.
  Tree(int nrOfLeaves, Vec3 startPoint, float startWidth, const Crown& crown,
       const TreeSettings& settings, Random& random);

  bool IsGrowing() const {
    return _climber || _reachingOut || _idlePasses < _settings->GrowIterationsBeforeStop;
  }
  // Until its root has climbed towards the leaves, which comes before the first pass.
  bool IsClimbing() const { return _climber.has_value(); }
  // Grows until the tree stops or `outOfTime` answers true, which it asks after each leaf and at
  // the end of each pass, and in the climb after every few leaves; what is cut short goes on where
  // it stopped at the next call.
  void GrowUntil(const std::function<bool()>& outOfTime);
  // The climb, or what is left of it, and then the present pass, or what is left of it, or the
  // whole reach for the leaves of a tree whose passes ended without a branch; nothing once the tree
  // stops.
  void GrowOnePass();
  // See CreateBranchData.
  bool CutIntoBranches(Random& random);
  // The same in slices. The tree must outlive it.
  BranchCutter Cutter();

  // Lets go of the pieces, the branches and the leaves, as a tree that is drawn no longer needs
  // them. It still counts as grown.
  void LetGoOfBones();

  const Skeleton& Bones() const { return _skeleton; }
  int LeavesLeft() const { return static_cast<int>(_leaves.size()); }

 private:
  // What the leaves of the present pass add to a piece.
  struct Attraction {
    int piece;
    Vec3 growDir;  // Begins as the piece's own direction.
    int count = 0;
  };
  static constexpr int kNotPulled = -1;

  struct Leaf {
    Vec3 pos;
    bool reached = false;
    // Pieces never move or go, so a pass need only look at those that are new.
    int piecesSeen = 0;
    std::optional<int> nearest;
    float nearestSquared = 0;
  };

  // Where a root's climb has got to.
  struct Climber {
    Random* random;
    int steps = 0;
    std::size_t nextLeaf = 0;  // Of the present step.
  };
  // Leaves that one look of the climb looks at, at most: a few microseconds.
  static constexpr std::size_t kLeavesALook = 256;

  void SpreadLeaves(int count, float z, const Crown& crown, Random& random);
  // Looks at the next few leaves of the climb, and steps on once none of them all is within
  // reach; draws the distances of the growth once it stops.
  void ClimbALook();
  void StepOn(Random& random);
  // The next leaf of the pass, or the pass's end once every leaf has pulled, or a step of the
  // reach for the leaves once the passes end without a branch.
  void GrowOneStep();
  void LookAround(Leaf& leaf) const;
  void Pull(const Leaf& leaf);
  void EndPass();
  void GrowThePulled();
  void LetGoOfThePulls();
  void ReachOutAStep();
  bool FirstChainIsABranch() const;
  bool HasABranch() const;
  bool ReachesTheLastLeavesBeforeABranch() const;
  void ReachForTheLastLeaves();
  Attraction& PullsOn(int piece);
  void GrowFrom(int index, Vec3 growDir);

  const TreeSettings* _settings;
  Skeleton _skeleton;
  std::vector<Leaf> _leaves;
  std::optional<Climber> _climber;  // Until the root has climbed.
  std::size_t _nextLeaf = 0;        // Of the present pass.
  // The pieces that leaves pull in the present pass, and so grow at its end. Only they, and in
  // the first pass the root's climb, have a direction to grow in other than their own, so a pass
  // costs what its leaves cost however many pieces the tree has.
  std::vector<Attraction> _pulls;
  std::vector<int> _pullOf;  // For each piece, its place in _pulls, or kNotPulled.
  float _startWidth;
  float _reachedSquared = 0;
  float _withinReachSquared = 0;
  // All that removed no leaf, in a row or not, but for those that reach for the last leaves.
  int _idlePasses = 0;
  bool _rootPassed = false;
  bool _reachingOut = false;  // Once its passes end without a branch, until it has one.
};

// Stands trees on a trunk, each on a piece of its own for as long as there are enough.
class OffspringPlanter {
 public:
  // The trunk and the settings must outlive it.
  OffspringPlanter(const Skeleton& trunk, const Crown& crown, const TreeSettings& settings)
      : _trunk(trunk), _crown(crown), _settings(settings) {}

  Tree PlantNext(Random& random);

 private:
  const BranchPiece& TakePiece(Random& random);

  const Skeleton& _trunk;
  Crown _crown;
  const TreeSettings& _settings;
  std::vector<int> _freePieces;
  int _planted = 0;
};

}  // namespace vlmr::RedTree
