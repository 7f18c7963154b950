// Tweeners for objects in the world. A new play leaves the tweens of earlier ones running.
//
//   sign.Add<NonUITweenerSimple>(TweenerAnimationData{
//       .animationType = AnimationTypes::Scale, .useFrom = true, .to = Vec3(1)}).Play();
#pragma once

#include "core/tweeners/tweener.h"
#include "core/tweeners/tweener_data.h"

namespace vlmr {

// Plays one animation, whose fields are its own.
class NonUITweenerSimple final : public Tweener, public TweenerAnimationData {
 public:
  explicit NonUITweenerSimple(const TweenerAnimationData& animation = {})
      : TweenerAnimationData(animation) {}

  void OnEnable() override;

  bool showOnEnable = false;

 private:
  RecordTweens Build(std::size_t record, Direction direction) override;
};

// Plays several side by side. Its moves and scalings always start at `from`.
class NonUITweenerAdvanced final : public Tweener {
 public:
  explicit NonUITweenerAdvanced(std::vector<TweenerAnimationData> animations)
      : _animations(std::move(animations)) {}

  void OnEnable() override;

  bool showOnEnable = false;

 private:
  std::size_t RecordCount() const override { return _animations.size(); }
  RecordTweens Build(std::size_t record, Direction direction) override;

  std::vector<TweenerAnimationData> _animations;
};

}  // namespace vlmr
