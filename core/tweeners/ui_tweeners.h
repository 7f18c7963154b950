// Tweeners for UI. A new play ends the tweens of the one before.
//
//   panel.Add<UITweener>(std::vector<UITweenerAnimationData>{
//       {.animationType = UIAnimationTypes::Fade, .duration = 0.3f, .to = Vec3(1)}}).Play();
#pragma once

#include "core/tweeners/tweener.h"
#include "core/tweeners/tweener_data.h"

namespace vlmr {

// Plays several animations side by side. A reverse play goes back to where the last play began.
class UITweener final : public Tweener {
 public:
  explicit UITweener(std::vector<UITweenerAnimationData> animations)
      : _animations(std::move(animations)) {}

  // Takes the start of each record without overrideFrom from the present state. Play does this.
  void OnValidate();

  void OnEnable() override;

  bool playOnEnable = false;

 private:
  void Prepare(Direction direction) override;
  std::size_t RecordCount() const override { return _animations.size(); }
  RecordTweens Build(std::size_t record, Direction direction) override;
  void RefreshStart(UITweenerAnimationData& data) const;

  std::vector<UITweenerAnimationData> _animations;
};

// Plays one animation. Move is of the anchored position, and LocalMove is an error. Only a forward
// play ends the tween before it.
class SingleUITweener final : public Tweener {
 public:
  void OnEnable() override;

  AnimationTypes animationType = AnimationTypes::Move;
  Ease easeType = Ease::Linear;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  LoopType loopType = LoopType::Restart;
  bool startPositionOffset = false;  // A scaling or a fade starts at `from`, as a move always does.
  Vec3 from, to;
  bool showOnEnable = false;

 private:
  void Prepare(Direction direction) override;
  RecordTweens Build(std::size_t record, Direction direction) override;
  Tween Build(UITweenerAnimationData data);
};

}  // namespace vlmr
