// How a tree grows from a stroke and how it is revealed. Lengths are world units; the canvas is
// 18 x 13.5. A pair holds a minimum and a maximum.
#pragma once

#include "engine/animation/curve.h"
#include "engine/storage/record.h"

namespace vlmr::RedTree {

// The spacing of a stroke's points, and so of the trunk's pieces.
inline constexpr float kMinPointDistance = 0.1f;

struct TreeSettings {
  static constexpr auto kFile = "settings/red_tree_growth.json";

  // The trunk. Its foot runs from the stroke's start to the ground, at these angles below level.
  Vec2 StartTrunkMinMaxAngle{80, 100};
  Vec2 TrunkGroundAndLineThicknessMinMax{0.2f, 1.2f};
  Curve TrunkThicknessCurve = Curve::Linear({{0, 0}, {1, 1}});  // 0 is thickest.

  // The offspring: whole trees that stand on the trunk and make up the crown.
  Vec2 MinMaxSubBranchTrunkIndex{0.5f, 1};  // The stretch of the trunk on which they stand.
  float PerSubTrunkZOffset = 1;
  int MinNrOfLeaves = 50;
  int MaxNrOfLeaves = 100;  // Never reached.
  float EllipsRadiusOffset = 1;
  int SubTrunkSearchLeafMaxTryCount = 30;
  Vec2 SubTrunkGrowDirMinMaxAngle{60, 120};
  Vec2 MinLeafDistance{0.5f, 1};  // A leaf this near has been reached.
  Vec2 MaxLeafDistance{3, 5};     // A leaf further away does not pull.
  float BranchLength = 1;
  Vec3 GrowOffset;
  int GrowIterationsBeforeStop = 100;
  float MaxMillisecondsBeforeYield = 10;

  // Their branches.
  int MinAmountOfBranchPieces = 10;
  float MinimumBranchThickness = 0.1f;
  float SubTrunkAreaMultiplier = 0.5f;  // Of the trunk's width, for an offspring's first branch.
  float SubTrunkAreaMultiplier2 = 1;    // Of the joint's width, for a side branch.
  Curve BranchThicknessCurve = Curve::Linear({{0, 0}, {1, 1}});

  // The reveal: so many segments every so many seconds.
  float DeltaGrowTrunk = 1;
  float DeltaGrowBranches = 1;
  int GrowTrunkSegmentStep = 3;
  int GrowOffspringSegmentStep = 1;
  // Seconds. What would take longer, such as a scribble, is revealed faster.
  float LongestTrunkReveal = 60;
  float LongestCrownReveal = 60;
  float PerBranchZOffset = 0.05f;
  float Gnarl = 0;  // How far the limbs of the crown are bent out of their course.
  Curve ColorFalloffCurve = Curve::Constant(1);  // Brightness, from the front tree to the back one.

  // The debug panel's trunk, whose foot is a curve.
  float PaintingTreeTrunkHeight = 3;
  float TrunkBezierStartTangentMultiplier = 1;
  float TrunkEndpointYOffset = -0.3f;

  VLMR_FIELDS(StartTrunkMinMaxAngle, TrunkGroundAndLineThicknessMinMax, TrunkThicknessCurve,
              MinMaxSubBranchTrunkIndex, PerSubTrunkZOffset, MinNrOfLeaves, MaxNrOfLeaves,
              EllipsRadiusOffset, SubTrunkSearchLeafMaxTryCount, SubTrunkGrowDirMinMaxAngle,
              MinLeafDistance, MaxLeafDistance, BranchLength, GrowOffset, GrowIterationsBeforeStop,
              MaxMillisecondsBeforeYield, MinAmountOfBranchPieces, MinimumBranchThickness,
              SubTrunkAreaMultiplier, SubTrunkAreaMultiplier2, BranchThicknessCurve, DeltaGrowTrunk,
              DeltaGrowBranches, GrowTrunkSegmentStep, GrowOffspringSegmentStep, LongestTrunkReveal,
              LongestCrownReveal, PerBranchZOffset, Gnarl, ColorFalloffCurve,
              PaintingTreeTrunkHeight, TrunkBezierStartTangentMultiplier, TrunkEndpointYOffset)
  void Validate() const;
};

}  // namespace vlmr::RedTree
