// Keeps a reusable tween on an object, where whoever shows and hides that object finds it.
//
//   button.Add<TweenAnimation>(TweenScale(button, Vec3(1), 0.3f).From(0).SetEase(Ease::OutBack));
//   button.Get<TweenAnimation>()->Play(isOpen);
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace vlmr {

class TweenAnimation : public Component {
 public:
  explicit TweenAnimation(const Tween& tween) : _tween(tween.Reusable().OwnedBy(*this)) {}

  void PlayForward() const { _tween.PlayForward(); }
  void PlayBackwards() const { _tween.PlayBackwards(); }
  void Play(bool forward) const { forward ? PlayForward() : PlayBackwards(); }
  void Restart() const { _tween.Restart(); }
  const Tween& GetTween() const { return _tween; }

 private:
  Tween _tween;
};

}  // namespace vlmr
