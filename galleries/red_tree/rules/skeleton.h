// The bones of a trunk or of one offspring tree: pieces that each know their parent, and the
// branches into which they are cut. Both refer to each other by index.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "galleries/red_tree/rules/tree_settings.h"

namespace vlmr::RedTree {

// A crown holds up to two million of them, so a piece keeps only what it needs from its growth to
// its reveal: what a pass adds to it lies with the tree, and its branches with the skeleton.
struct BranchPiece {
  static constexpr int kNoParent = -1;
  static constexpr int kNoBranch = -1;

  // For debugging: the colour of the chain that took it, black before.
  Color DrawColor() const { return drawHue < 0 ? kBlack : Color::FromHsv({drawHue, 1, 1}); }

  Vec3 pos;
  int parent = kNoParent;  // Always an earlier piece.
  Vec3 dir;                // In which it grew.
  float width = 0;
  bool handled = false;        // Taken into a branch, or dropped with one.
  int lastBranch = kNoBranch;  // The newest that starts here; a piece that has one is a joint.
  float drawHue = -1;
};

struct Branch {
  std::vector<int> branchPieces;  // From the joint or the root to the tip.
  float maxWidth = 0;
  float minWidth = 0;
  int earlierSibling = BranchPiece::kNoBranch;  // Of those that start at the same joint.

  // The share runs from 0 at the base to 1 at the tip.
  float WidthAt(const Curve& thickness, float share) const {
    return Lerp(maxWidth, minWidth, thickness.Evaluate(share));
  }
};

struct Skeleton {
  // The root comes first. They never move, so that a crown of a million pieces grows in slices
  // without a pause for copying them all to a larger place.
  std::deque<BranchPiece> branchPieces;
  std::vector<Branch> branches;  // Without those that were dropped.

  // The segments on the longest way from the root to a tip.
  int Height() const;
  // Those that start at the piece, the oldest first.
  std::vector<int> ChildBranches(int piece) const;
};

// Continues the stroke from its first point down to the ground. One draw for each point added.
void ReverseGenerateTrunk(std::vector<Vec2>& points, float groundY, const TreeSettings& settings,
                          Random& random);
// The same job done by a smooth curve, which rises from a random place between the two. One draw.
void GenerateBezierFoot(std::vector<Vec2>& points, Vec2 groundMin, Vec2 groundMax,
                        const TreeSettings& settings, Random& random);
// A single branch through at least two points.
Skeleton BuildTrunk(std::span<const Vec2> points, const TreeSettings& settings);

// Cuts the pieces into branches afresh, from the newest to the oldest, and gives them widths. One
// draw for each chain. Answers whether the root has a branch: without one there is nothing to draw.
bool CreateBranchData(Skeleton& skeleton, float maxWidthRoot, const TreeSettings& settings,
                      Random& random);
// What CreateBranchData would answer, without a draw and leaving the skeleton as it is.
bool GivesTheRootABranch(const Skeleton& skeleton, int fewestPieces);

// The same work in slices, for a crown of a million pieces: the branches are those of
// CreateBranchData however the work is cut, as long as nothing else draws from the generator or
// touches the skeleton in between.
//
//   BranchCutter cutter(skeleton, maxWidthRoot, settings);
//   while (!cutter.CutUntil(outOfTime, random)) co_await NextFrame();
//   if (cutter.HasRoot()) ...
class BranchCutter {
 public:
  // The skeleton and the settings must outlive it.
  BranchCutter(Skeleton& skeleton, float maxWidthRoot, const TreeSettings& settings)
      : _skeleton(&skeleton), _settings(&settings), _maxWidthRoot(maxWidthRoot) {}

  // Cuts until every piece is taken or `outOfTime` answers true, which it asks after each chain
  // and after each few thousand pieces made ready; answers whether it is done.
  bool CutUntil(const std::function<bool()>& outOfTime, Random& random);
  bool IsDone() const { return _ready && _tip < 0; }
  // Once done.
  bool HasRoot() const;

 private:
  static constexpr int kReadiedAtOnce = 4096;

  void CutOneChain(Random& random);

  Skeleton* _skeleton;
  const TreeSettings* _settings;
  float _maxWidthRoot;
  std::size_t _readied = 0;  // The pieces that have been made ready for a fresh cut.
  bool _ready = false;       // Every piece has been made ready.
  int _tip = 0;              // The next piece to look at, from the newest down.
  std::vector<int> _chain;
};

}  // namespace vlmr::RedTree
