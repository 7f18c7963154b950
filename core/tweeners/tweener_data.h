// The records from which tweeners make their tweens. For a fade, from.x and to.x are alphas.
#pragma once

#include "engine/animation/tween.h"

namespace vlmr {

enum class AnimationTypes { Move, LocalMove, Scale, Fade };
enum class UIAnimationTypes { WorldMove, LocalMove, Scale, Fade, AnchorMove };

struct TweenerAnimationData {
  AnimationTypes animationType = AnimationTypes::Move;
  Ease easeType = Ease::Linear;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  LoopType loopType = LoopType::Restart;
  int nrOfLoops = 0;  // 0 loops without end.
  bool useFrom = false;
  Vec3 from, to;

  TweenerAnimationData Reversed() const;
};

struct UITweenerAnimationData {
  UIAnimationTypes animationType = UIAnimationTypes::WorldMove;
  Ease easeType = Ease::Linear;
  float duration = 1;
  float delay = 0;
  bool loop = false;  // Without end.
  LoopType loopType = LoopType::Restart;
  bool overrideFrom = false;  // Otherwise each play starts from where the tweener's object is.
  Vec3 from, to;
  Vec2 anchorMinFrom{0.5f}, anchorMinTo{0.5f};
  Vec2 anchorMaxFrom{0.5f}, anchorMaxTo{0.5f};

  UITweenerAnimationData Reversed() const;
};

}  // namespace vlmr
