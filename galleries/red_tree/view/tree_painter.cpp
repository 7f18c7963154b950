/*
 * Grows a skeleton with one routine per branch. Each routine lays out its strip, reveals it in
 * steps against a running due time, and starts the routines of its side branches at the joints it
 * has passed. A count of the branches under way tells whether anything is still being drawn, and a
 * reset stops the routines and clears that count.
 */
#include "galleries/red_tree/view/tree_painter.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/scene/engine.h"
#include "galleries/red_tree/view/branch_renderer.h"
#include "galleries/red_tree/view/painting_canvas.h"

namespace vlmr::RedTree {
namespace {

float StepSeconds(const Skeleton& skeleton, int segmentStep, float usual, float longestReveal) {
  // At height 40 and step 4 there are 11 steps. A usual 0.1 seconds would take 1.1 in all, so a
  // longest reveal of 0.55 shortens each to 0.05.
  const int steps = 1 + skeleton.Height() / segmentStep;
  return std::min(usual, longestReveal / static_cast<float>(steps));
}

}  // namespace

void TreePainter::DrawTrunkGroundAndLine(const Skeleton& trunk) {
  const int step = _settings.GrowTrunkSegmentStep;
  const float seconds =
      StepSeconds(trunk, step, _settings.DeltaGrowTrunk, _settings.LongestTrunkReveal);
  // Growth starts from joint 0 at its depth, so the skeleton must have at least one piece.
  DrawBranchMeshesFromRoot(
      {&trunk, _treeMaterial, &_settings.TrunkThicknessCurve, seconds, step, /*isTrunk=*/true}, 0,
      trunk.branchPieces.at(0).pos.z);
}

void TreePainter::DrawTrunkOffspring(const Skeleton& tree, Color color) {
  // A copy, so that the color does not reach the trunk, which is drawn with the shared material.
  const MaterialPtr material = _treeMaterial->Copy();
  material->SetColor(color);
  const int step = _settings.GrowOffspringSegmentStep;
  const float seconds =
      StepSeconds(tree, step, _settings.DeltaGrowBranches, _settings.LongestCrownReveal);
  DrawBranchMeshesFromRoot(
      {&tree, material, &_settings.BranchThicknessCurve, seconds, step, /*isTrunk=*/false}, 0,
      tree.branchPieces.at(0).pos.z);
}

void TreePainter::Stand() {
  if (picture) picture->Stand();
}

void TreePainter::Reset() {
  if (picture) picture->Fell();
  StopAllRoutines();
  HVTransformExtensions::DestroyAllChildren(Object());
  // Routines stopped midway never reach their own decrement.
  _branchesToGenerate = 0;
}

void TreePainter::DrawBranchMeshesFromRoot(const Manner& manner, int root, float parentZ) {
  float z = parentZ;
  for (const int index : manner.skeleton->ChildBranches(root)) {
    // Each sibling lies one offset further in z than the one before, so overlapping siblings do
    // not share a depth.
    z += _settings.PerBranchZOffset;
    StartRoutine(DrawBranchMeshAnimated(manner, &manner.skeleton->branches[index], z));
  }
}

// The manner is taken by value because the routine outlives the caller's temporary. The skeleton
// and the branch are only pointed to.
Task<> TreePainter::DrawBranchMeshAnimated(Manner manner, const Branch* branch, float z) {
  auto& renderer = Object()
                       .AddChild("Branch", {0, 0, z})
                       .Add<BranchRenderer>(_settings.TrunkGroundAndLineThicknessMinMax.y);
  renderer.SetMaterial(manner.material);
  renderer.SetSortingOrder(kBranches);
  const BranchStrip strip(*manner.skeleton, *branch, manner.isTrunk,
                          manner.isTrunk ? 0 : float{_settings.Gnarl});
  // Too short to reveal: it is not counted, and its side branches are not started either.
  if (strip.Segments() < BranchStrip::kFirstSegments) co_return;

  ++_branchesToGenerate;
  int nextJoint = 1;  // What starts at the base was started together with this branch.
  double due = Time().Now();
  for (int revealed = BranchStrip::kFirstSegments;;) {
    // A long frame takes several steps, so a tree grows in the same time on every machine.
    due += manner.deltaGrow;
    const bool whole = revealed == strip.Segments();
    // A reveal that is already overdue is skipped, except the last, which leaves the branch whole.
    if (whole || due > Time().Now()) {
      // The sections are shared by all routines, so they are filled and handed over with no wait
      // in between.
      strip.Reveal(revealed, *manner.thickness, _sections);
      renderer.SetSections(_sections);
      co_await WaitSeconds(static_cast<float>(due - Time().Now()));
    }

    revealed += std::min(manner.segmentStep, strip.Segments() - revealed);  // Never past the end.
    // While growing, joints up to two short of the new end set off; once whole, the rest follow,
    // the last included. With 10 segments, growing from 8 to 10 starts joints up to 8, and the
    // final pass starts 9 and 10.
    for (const int passed = whole ? revealed + 1 : revealed - 1; nextJoint < passed; ++nextJoint) {
      DrawBranchMeshesFromRoot(manner, branch->branchPieces[nextJoint], z);
    }
    if (whole) break;
  }
  // Lowered only after the last side branches have been started.
  --_branchesToGenerate;
}

}  // namespace vlmr::RedTree
