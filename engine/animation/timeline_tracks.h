// The tracks that every timeline can use.
#pragma once

#include <variant>

#include "engine/animation/animation_clip.h"
#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

// Poses an object with animation clips, and leaves it as the last one ended. They do not blend:
// where two overlap, the one added later wins.
class AnimationTrack : public ClipTrack<AnimationClip> {
 public:
  explicit AnimationTrack(SceneObject& binding) : _binding(binding) {}

  // For the clip's own length.
  AnimationTrack& AddAt(float start, const AnimationClip& clip) {
    Add({.start = start, .duration = clip.Length()}, clip);
    return *this;
  }

 private:
  void ProcessFrame(AnimationClip& clip, const ClipFrame& frame) override;

  Handle<SceneObject> _binding;
};

// Keeps an object active inside its clips, and inactive outside them and after a stop. It must not
// be the player's own object or one above it.
class ActivationTrack : public ClipTrack<std::monostate> {
 public:
  explicit ActivationTrack(SceneObject& binding) : _binding(binding) {}

  void OnStop() override;

 private:
  void Mix() override;

  Handle<SceneObject> _binding;
};

}  // namespace vlmr
