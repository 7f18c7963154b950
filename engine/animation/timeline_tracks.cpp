/*
 * Applies clips to a bound object, by sampling poses or by switching it on and off, and does
 * nothing when the handle is empty.
 */
#include "engine/animation/timeline_tracks.h"

namespace vlmr {

void AnimationTrack::ProcessFrame(AnimationClip& clip, const ClipFrame& frame) {
  if (_binding) clip.Sample(*_binding, frame.time);
}

void ActivationTrack::Mix() {
  bool inside = false;
  for (std::size_t i = 0; i < ClipCount(); ++i) inside = inside || FrameOf(i).active;
  if (_binding) _binding->SetActive(inside);
}

void ActivationTrack::OnStop() {
  if (_binding) _binding->SetActive(false);
}

}  // namespace vlmr
