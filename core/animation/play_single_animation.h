// Plays clips once on its object, over whatever an animator there shows. Playbacks may overlap;
// disabling the component ends them all.
//
//   co_await mark.Add<PlaySingleAnimation>().PlayAnimation(flash);
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vlmr {

class PlaySingleAnimation final : public Component {
 public:
  explicit PlaySingleAnimation(AnimationClip clip = {}) : _clip(std::move(clip)) {}

  const AnimationClip& Clip() const { return _clip; }

  // Like every task, these play nothing until they are started or awaited.
  // The first runs the playback as a routine of this component, and waits for it.
  Task<> PlayAnimation(AnimationClip clip);
  Task<> PlayAnimations(std::vector<AnimationClip> clips);
  Task<> PlayAnimationRoutine(AnimationClip clip);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { _playbacks.clear(); }

  bool PlayOnEnable = false;  // Plays Clip().

 private:
  struct Playback {
    AnimationClip clip;
    double start;  // Scaled time.

    float Elapsed() const;
  };

  AnimationClip _clip;
  // Shared, because a clip may deactivate the object while it is being sampled.
  std::vector<std::shared_ptr<const Playback>> _playbacks;
};

}  // namespace vlmr
