// How a tree grows from a stroke and how it is revealed. Lengths are world units; the canvas is
// 18 x 13.5. A pair holds a minimum and a maximum. Each number's range lets a tree, ten offspring
// of the fullest crown included, grow within the growth's budget of docs/performance.md.
#pragma once

#include "engine/animation/curve.h"
#include "engine/storage/within.h"

namespace vlmr::RedTree {

// The spacing of a stroke's points, and so of the trunk's pieces.
inline constexpr float kMinPointDistance = 0.1f;

struct TreeSettings {
  static constexpr auto kFile = "settings/red_tree_growth.json";

  // The trunk. Its foot runs from the stroke's start to the ground, at these angles below level,
  // and so descends. On average it runs aside as the angle halfway between them leads: from the
  // top of the canvas, at 56.6 or 123.4 degrees, it reaches the ground on the canvas, which is 9
  // from the middle to its side; at 56.5 or 123.5, past it.
  Within<Vec2, "1..179"> StartTrunkMinMaxAngle{80, 100};
  static constexpr float kLeastMiddleAngle = 56.6f, kMostMiddleAngle = 123.4f;
  // Its width at the top and at the ground, any numbers whose difference a float holds: the width
  // between them is a step from one to the other. Below 0 it is as wide as its size, in the shade
  // of the thinnest wood.
  Vec2 TrunkGroundAndLineThicknessMinMax{0.2f, 1.2f};
  Curve TrunkThicknessCurve = Curve::Linear({{0, 0}, {1, 1}});  // 0 is thickest.

  // The offspring: whole trees that stand on the trunk and make up the crown.
  // The stretch of the trunk on which they stand, as shares of its length.
  // Beyond the trunk's ends they stand on its end.
  Vec2 MinMaxSubBranchTrunkIndex{0.5f, 1};
  // Each stands this much behind the one before. Below 0 the crown comes before its trunk; beyond
  // 65, with the most offspring and the deepest steps of their branches, its back passes the far
  // plane.
  Within<float, "0..65"> PerSubTrunkZOffset = 1;
  // Each pass of the growth looks at every leaf, and a pass that reaches none counts towards the
  // stop. With the most of both and of every other count, ten offspring of the fullest crown, and
  // the least MinLeafDistance, which branches step past, some 3 million pieces grow; at 1,000
  // leaves a frame of that growth may run over its budget: docs/adding_content.md.
  Within<int, "1..800"> MinNrOfLeaves = 50;
  Within<int, "1..800"> MaxNrOfLeaves = 100;  // Never reached.
  // Widens the crown's ellipse by up to so much; below 0 it narrows, and turns over. Any number:
  // leaves far beyond the canvas pull no wood, and a root that no leaf pulls climbs into a twig.
  float EllipsRadiusOffset = 1;
  // The steps of a root's climb towards the leaves, at BranchLength each. Each step looks at every
  // leaf, a few at a time within the growth's slices. At 7,000 or more the frame in which an
  // offspring begins to be drawn, which lays out its climb's twig whole, is over its budget.
  Within<int, "0..5000"> SubTrunkSearchLeafMaxTryCount = 30;
  Vec2 SubTrunkGrowDirMinMaxAngle{60, 120};  // Degrees: the climb goes up.
  // A leaf this near has been reached; below 0 it is as near as above, and at 0 none is. Any
  // number: the farther, the less wood grows, and no distance leaves an offspring out, as the last
  // leaves of one without a branch pull on it until it has one. At the ends of a float every
  // offspring is such a branch, and each crown still shows beside its trunk.
  Vec2 MinLeafDistance{0.5f, 1};
  // A leaf further away does not pull; where none is this near, the root climbs. Below 0 it is as
  // far as above.
  Vec2 MaxLeafDistance{3, 5};
  // The step of a branch. Shorter, a crown is smaller: at the least each shows a pixel or a few
  // beside its trunk on some stroke, and below no stroke was found that shows them all. Where a
  // root's first step leaves every leaf out of reach, the tree grows a short branch towards them
  // instead. The
  // wood bends by the places of its pieces, and a climb of the most steps puts them so far that
  // beyond 4e32, beside the most bend, the edges of the wood are no longer numbers, and beyond
  // 7.7e33 beside none: docs/adding_content.md.
  Within<float, "0.00095..100000000000000000000000000000000"> BranchLength = 0.15f;
  // Added to each step's direction, of length 1; where it undoes a direction, that step does not
  // move. At 1 in all it turns a step up to a right angle from its leaves, and longer it outweighs
  // their pull, so that the wood runs along it. The longer, the further each step goes: beyond 4.6,
  // beside the longest step, climb and bend, the edges of the wood are no longer numbers.
  Within<Vec3, "-4.6..4.6"> GrowOffset;
  static constexpr float kLongestGrowOffset = 4.6f;
  // Fewer passes grow a smaller crown, which more strokes hide behind their trunk; at one, some
  // stroke still shows every crown. At 0 the growth has no pass, and every offspring is left out.
  Within<int, "1..500"> GrowIterationsBeforeStop = 100;
  // A slice of growth ends after the leaf, or the end of a pass, that passes this, so that it
  // yields within a frame.
  Within<float, "1..10"> MaxMillisecondsBeforeYield = 10;

  // Their branches. An offspring whose growth ends with its first chain, from its newest piece to
  // its root, shorter has its leaves pull that piece on until the chain is this long; beyond 2,000
  // a frame of such crowns may run over its budget: docs/adding_content.md.
  Within<int, "-2147483648..2000"> MinAmountOfBranchPieces = 7;
  // At a tip. At the largest float, either way, the edges of the wood are no longer numbers.
  Within<float, "-340000000000000000000000000000000000000..340000000000000000000000000000000000000">
      MinimumBranchThickness = 0.1f;
  // Of the trunk's width, for an offspring's first branch, and of the joint's width, for a side
  // branch, which multiplies along the limbs; below 0 a branch is as wide as above. Each takes any
  // number: where a branch would be wider than a float holds, or than one holds apart from its
  // tip, it is as wide as one does.
  float SubTrunkAreaMultiplier = 0.5f;
  float SubTrunkAreaMultiplier2 = 1;
  Curve BranchThicknessCurve = Curve::Linear({{0, 0}, {1, 1}});

  // The reveal: so many segments every so many seconds. Any number: at 0 or below the wood is
  // revealed at once, and a step longer than its longest reveal allows is shortened to fit.
  float DeltaGrowTrunk = 1;
  float DeltaGrowBranches = 1;
  // At 0 the reveal would divide by zero, and below it would take segments away.
  Within<int, "1..2147483647"> GrowTrunkSegmentStep = 3;
  Within<int, "1..2147483647"> GrowOffspringSegmentStep = 1;
  // Seconds. What would take longer, such as a scribble, is revealed faster. Any number: at 0 or
  // below the wood is revealed at once.
  float LongestTrunkReveal = 60;
  float LongestCrownReveal = 60;
  // Each branch stands behind the one before on its joint, and the steps add up along the limbs.
  // Far beyond 50 the back of the crown passes the far plane; below -1.2, with the offspring at
  // the trunk's depth, its front passes the cameras' near plane.
  Within<float, "-1.2..50"> PerBranchZOffset = 0.05f;
  // How far the limbs of the crown are bent out of their course. Beyond 2.5e38, either way, the
  // edges of the wood are no longer numbers.
  Within<float, "-250000000000000000000000000000000000000..250000000000000000000000000000000000000">
      Gnarl = 0;
  Curve ColorFalloffCurve = Curve::Constant(1);  // Brightness, from the front tree to the back one.

  // The debug panel's trunk, whose foot is a curve: its rise, its turn into the stroke, and how far
  // above the canvas's foot it starts. The foot has a point for every 0.1 of its length, so beyond
  // 3,000 of the last the frame that builds and draws it is over its budget.
  float PaintingTreeTrunkHeight = 3;
  float TrunkBezierStartTangentMultiplier = 1;
  Within<float, "-3000..3000"> TrunkEndpointYOffset = -0.3f;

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
