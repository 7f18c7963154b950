// The gallery's timings, sounds and messages. Times are seconds, and any: a movement or a pause of
// no time or less is none, and a long one is waited out.
#pragma once

#include <string>
#include <vector>

#include "core/singletons/singleton_asset.h"
#include "engine/animation/curve.h"
#include "galleries/red_tree/rules/stroke.h"

namespace vlmr::RedTree {

// What the scene's picture goes through before it reaches the screen. With a colour adjustment,
// each painting draws a turn of the whole scene's hue, from -180 to 180 degrees; what lies over the
// scene, its panels and texts, keeps its colours.
struct PostProcessingProfile {
  bool ColorAdjustment = true;
  VLMR_FIELDS(ColorAdjustment)
};

struct SnapshotSettings {
  float SnapShotFlashDelay = 0.2f;
  float SnapShotFadeInDuration = 0.1f;
  float SnapShotShowInCenterDuration = 0.6f;
  float SnapShotMoveToCornerDuration = 0.6f;
  // Of the painting's photograph, in the middle and then at the wall. Any: it lets every touch
  // through and is gone once it arrives.
  float SnapshotScale = 0.5f;
  Vec3 SnapShotEndScale{0.04f};
  std::string SnapShotSFX;
  VLMR_FIELDS(SnapShotFlashDelay, SnapShotFadeInDuration, SnapShotShowInCenterDuration,
              SnapShotMoveToCornerDuration, SnapshotScale, SnapShotEndScale, SnapShotSFX)
};

struct JudgingSettings {
  float JudgingTermFillTime = 1;
  float TimeBetweenJudgingTerms = 1;
  // Out of 10, the least of composition and effort. Any number works: a score is only shown, and
  // above 10 the bar is full, its marks lit, and below 0 empty; no score stops a painting being
  // kept.
  int MinimalScore = 7;

  std::vector<std::string> EvaluationMessages{"RedTreeCat/Evaluation1"};  // Terms.
  std::string criteriaTextAppearSFX, bar70SFX, bar90SFX, bar100SFX, showEvaluationTextSFX;
  VLMR_FIELDS(JudgingTermFillTime, TimeBetweenJudgingTerms, MinimalScore, EvaluationMessages,
              criteriaTextAppearSFX, bar70SFX, bar90SFX, bar100SFX, showEvaluationTextSFX)

  void Validate() const {
    Require(!EvaluationMessages.empty(), "EvaluationMessages", "at least one message");
  }
};

struct SellPaintingConfig {
  float payoutDelay = 1.5f;
  float totalPayoutDuration = 1;
  float dollarBillDuration = 0.3f;
  float dollarBillStartMoveDelay = 0;
  Curve dollarBillCurve = Curve::EaseInOut();
  std::string sellSFX, coinSFX;
  VLMR_FIELDS(payoutDelay, totalPayoutDuration, dollarBillDuration, dollarBillStartMoveDelay,
              dollarBillCurve, sellSFX, coinSFX)
};

struct RedTreeSettings final : SingletonAsset<RedTreeSettings> {
  static constexpr auto kFile = "settings/red_tree.json";

  // These three count in a development build only.
  bool EnableJudgingPhase = true;
  bool DebugTreeCreation = false;
  bool DebugDrawSpaceColonization = false;

  FlowSettings Flow;
  // Of the brush's width, 0.6. At the most, far wider than the canvas, the stroke paints all of it;
  // wider, its round ends and joins leave holes. Below 0 they are drawn inside out.
  Within<float, "0..200"> DrawingLineWidthMultiplier = 0.5f;
  float TreeBgAppearDuration = 1;
  Curve TreeBgAppearCurve = Curve::EaseInOut();
  PostProcessingProfile Profile;
  JudgingSettings Judging;
  SnapshotSettings Snapshot;
  SellPaintingConfig Selling;
  // Between the lines of an auction's results.
  float AnimationStepDuration = 0.1f;
  std::string Ambience, PaintSFX, GrowSFX, AnimationStepSFX, TweenOutSFX, TweenInSFX;

  VLMR_FIELDS(EnableJudgingPhase, DebugTreeCreation, DebugDrawSpaceColonization, Flow,
              DrawingLineWidthMultiplier, TreeBgAppearDuration, TreeBgAppearCurve, Profile, Judging,
              Snapshot, Selling, AnimationStepDuration, Ambience, PaintSFX, GrowSFX,
              AnimationStepSFX, TweenOutSFX, TweenInSFX)
};

}  // namespace vlmr::RedTree
