/*
 * Samples clips onto the object by hand. Starting a clip adds a playback to a list, LateUpdate
 * poses the object from each entry, and the awaiting task merely waits out the clip's length.
 */
#include "core/animation/play_single_animation.h"

#include "engine/scene/engine.h"

namespace vlmr {

float PlaySingleAnimation::Playback::Elapsed() const {
  // Capped at the length, so the last sample shows the final pose exactly.
  return std::min(static_cast<float>(Time().Now() - start), clip.Length());
}

Task<> PlaySingleAnimation::PlayAnimation(AnimationClip clip) {
  co_await StartRoutine(PlayAnimationRoutine(std::move(clip)));
}

Task<> PlaySingleAnimation::PlayAnimations(std::vector<AnimationClip> clips) {
  // Whoever runs this task may outlive the component.
  const Handle<PlaySingleAnimation> self(this);
  for (AnimationClip& clip : clips) {
    if (self) co_await self->PlayAnimationRoutine(std::move(clip));
  }
}

Task<> PlaySingleAnimation::PlayAnimationRoutine(AnimationClip clip) {
  if (IsActiveAndEnabled()) {
    _playbacks.push_back(std::make_shared<Playback>(Playback{clip, Time().Now()}));
    clip.Sample(Object(), 0);
  }
  // Waits even when the component was inactive and nothing was added, so the caller's timing
  // holds.
  co_await WaitSeconds(clip.Length());
}

void PlaySingleAnimation::OnEnable() {
  if (PlayOnEnable && !_clip.IsEmpty()) StartRoutine(PlayAnimation(_clip));
}

void PlaySingleAnimation::LateUpdate() {
  // Sampling may clear the list through OnDisable, so the size is read anew on each pass.
  for (std::size_t i = 0; i < _playbacks.size(); ++i) {
    const std::shared_ptr<const Playback> playback = _playbacks[i];
    playback->clip.Sample(Object(), playback->Elapsed());
  }
  std::erase_if(_playbacks,
                [](const auto& done) { return done->Elapsed() >= done->clip.Length(); });
}

}  // namespace vlmr
