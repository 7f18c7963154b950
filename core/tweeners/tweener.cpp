/*
 * Runs a play in a fixed order: Prepare, then activating the target, then one Build for each
 * record. The tweens are gathered in _tweenObjects, which Stop and Tweens use. The completion
 * event hangs on a single tween of the play.
 */
#include "core/tweeners/tweener.h"

#include <optional>

namespace vlmr {

void Tweener::Play() {
  Prepare(Direction::Forward);
  onPlayStart.Emit();
  BuildAll(Direction::Forward).OnComplete([this] { onPlayComplete.Emit(); });
}

void Tweener::ReversePlay() {
  Prepare(Direction::Reverse);
  BuildAll(Direction::Reverse);
  // A play without tweens ends here, since front() needs an element; no event follows.
  if (_tweenObjects.empty()) return;
  _tweenObjects.front().OnComplete([this] { onReversePlayComplete.Emit(); });
}

void Tweener::Stop() {
  for (const Tween& tween : _tweenObjects) tween.Kill();
}

Tween Tweener::BuildAll(Direction direction) {
  // Forgets the earlier tweens without ending them, so that the Stop below reaches only those
  // begun by the activation.
  _tweenObjects.clear();
  objectToAnimate = Target();
  objectToAnimate->SetActive(true);
  // Activating its own object may have begun a play on enable, which this one replaces.
  Stop();
  _tweenObjects.clear();

  std::optional<RecordTweens> longest;
  for (std::size_t i = 0; i < RecordCount(); ++i) {
    RecordTweens built = Build(i, direction);
    for (const Tween& tween : built.tweens) _tweenObjects.push_back(tween.OwnedBy(*this));
    // Of equal durations the earlier record stays: with 1, 2 and 2 seconds it is the second. The
    // tweens are copied above, before this moves `built` away.
    if (!longest || built.duration > longest->duration) longest = std::move(built);
  }
  return longest && !longest->tweens.empty() ? longest->tweens.front() : Tween();
}

}  // namespace vlmr
