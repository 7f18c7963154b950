/*
 * Plays a panel's opening and closing as one value, the openness, which runs between 0 and 1 and
 * which Pose() turns into alpha, scale and offset. Activation starts the opening through
 * OnEnable(), and FinishClosing() deactivates the object. A single handle holds either the running
 * tween or the pending automatic close, so starting one movement cancels what was under way.
 */
#include "engine/ui/open_close_animation.h"

#include "engine/ui/canvas_group.h"

namespace vlmr {

void OpenCloseAnimation::Open() {
  if (!Object().IsActiveSelf()) {
    Object().SetActive(true);
  } else if (_closing) {
    SetClosing(false);
    MoveTo(1, _style.openSeconds, Ease::OutCubic, [this] { FinishOpening(); });
  }
}

void OpenCloseAnimation::Close() {
  if (!IsOpen()) return;
  // Under a hidden parent no movement would play, so the closing ends at once.
  if (!IsActiveAndEnabled()) return FinishClosing();
  SetClosing(true);
  MoveTo(0, _style.closeSeconds, Ease::InQuad, [this] { FinishClosing(); });
}

void OpenCloseAnimation::Toggle() { IsOpen() ? Close() : Open(); }

void OpenCloseAnimation::Replay() {
  Object().SetActive(false);
  Open();
}

void OpenCloseAnimation::OnCreate() {
  _group = Object().GetOrAdd<CanvasGroup>();
  if (!_movingPart) _movingPart = RectOf(*this);
}

void OpenCloseAnimation::OnEnable() {
  Pose(0);
  MoveTo(1, _style.openSeconds, Ease::OutCubic, [this] { FinishOpening(); });
}

void OpenCloseAnimation::OnDisable() {
  _movement.Kill();
  Pose(1);
  // A closing that was cut short by hiding a parent must not come back as an opening.
  if (_closing) {
    SetClosing(false);
    Object().SetActive(false);
  }
}

void OpenCloseAnimation::SetClosing(bool closing) {
  _closing = closing;
  if (_group) _group->interactable = !closing;
}

void OpenCloseAnimation::MoveTo(float openness, float seconds, Ease ease,
                                Tween::Callback onArrival) {
  _movement.Kill();
  // The time shrinks with the way left: reopening at openness 0.4 takes 0.6 of openSeconds, 0.15 s
  // by default.
  _movement = TweenValue(*this, _openness, openness, seconds * std::abs(openness - _openness),
                         [this](float value) { Pose(value); })
                  .SetEase(ease)
                  .SetClock(TweenClock::Unscaled)
                  .OnComplete(std::move(onArrival));
}

void OpenCloseAnimation::FinishOpening() {
  Pose(1);
  if (_style.holdSeconds) {
    // Kept in the same handle, so that closing or hiding the panel earlier cancels it.
    _movement =
        CallAfter(*this, *_style.holdSeconds, [this] { Close(); }).SetClock(TweenClock::Unscaled);
  }
  opened.Emit();
}

void OpenCloseAnimation::FinishClosing() {
  // Must come before the deactivation, or OnDisable() would take this for a closing cut short.
  SetClosing(false);
  Object().SetActive(false);
  closed.Emit();
}

// What the style does not change is left to others.
void OpenCloseAnimation::Pose(float openness) {
  if (!_group || !_movingPart || openness == _openness) return;
  SceneObject& part = _movingPart->Object();
  // Leaving the open pose records it afresh, so a panel that others moved while it was open or
  // hidden returns to its new place.
  if (std::exchange(_openness, openness) == 1) {
    _openPosition = _movingPart->AnchoredPosition();
    _openScale = part.LocalScale();
  }
  const float closedness = 1 - openness;
  _group->SetAlpha(Lerp(1.0f, _style.alpha, closedness));
  if (_style.scale != 1) part.SetLocalScale(_openScale * Lerp(1.0f, _style.scale, closedness));
  if (_style.offset != Vec2(0, 0)) {
    _movingPart->SetAnchoredPosition(_openPosition + _style.offset * closedness);
  }
}

}  // namespace vlmr
