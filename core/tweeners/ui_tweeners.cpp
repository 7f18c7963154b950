/*
 * Plays animations of UI objects from stored records or from plain fields. Prepare runs before the
 * base class builds anything: in UITweener a forward play first writes the present state into the
 * records as their start, then ends the old tweens. Build works on a copy, turned round for a
 * reverse play, so the stored start lasts until the next forward play.
 */
#include "core/tweeners/ui_tweeners.h"

#include "core/tweeners/tweener_shared.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

void UITweener::OnValidate() {
  for (UITweenerAnimationData& data : _animations) {
    if (!data.overrideFrom) RefreshStart(data);
  }
}

void UITweener::OnEnable() {
  if (playOnEnable) Play();
}

void UITweener::Prepare(Direction direction) {
  // A reverse play must not read the starts again. After a fade from 0 to 1 it would store 1 as
  // the start and then run from 1 to 1.
  if (direction == Direction::Forward) OnValidate();
  Stop();
}

Tweener::RecordTweens UITweener::Build(std::size_t record, Direction direction) {
  const UITweenerAnimationData data = Directed(_animations[record], direction);
  return {data.duration, {TweenerShared::Build(data, Target())}};
}

void UITweener::RefreshStart(UITweenerAnimationData& data) const {
  switch (data.animationType) {
    case UIAnimationTypes::WorldMove: data.from = Object().Position(); return;
    // The z can be 0, since the builder of this move uses only x and y.
    case UIAnimationTypes::LocalMove: data.from = Vec3(RectOf(*this).AnchoredPosition(), 0); return;
    case UIAnimationTypes::Scale: data.from = Object().LocalScale(); return;
    case UIAnimationTypes::Fade:
      // Without a group the stored alpha stays as it is; the fade adds the group later, when it is
      // built. The value serves as the end of a reverse play.
      if (const auto* group = Target().Get<CanvasGroup>()) data.from.x = group->Alpha();
      return;
    case UIAnimationTypes::AnchorMove:
      data.anchorMinFrom = RectOf(*this).AnchorMin();
      data.anchorMaxFrom = RectOf(*this).AnchorMax();
      return;
  }
  TweenerShared::ThrowUnsupportedType(static_cast<int>(data.animationType));
}

void SingleUITweener::OnEnable() {
  if (showOnEnable) Play();
}

void SingleUITweener::Prepare(Direction direction) {
  if (direction == Direction::Forward) Stop();
}

Tweener::RecordTweens SingleUITweener::Build(std::size_t /*record*/, Direction direction) {
  // The record's own animationType keeps its default and is not used: the other Build chooses by
  // the field of the tweener, which is of a different enumeration.
  const UITweenerAnimationData data{.easeType = easeType,
                                    .duration = duration,
                                    .delay = delay,
                                    .loop = loop,
                                    .loopType = loopType,
                                    .from = from,
                                    .to = to};
  return {duration, {Build(Directed(data, direction))}};
}

// Expects a record already turned round, so `from` is the start of this very play.
Tween SingleUITweener::Build(UITweenerAnimationData data) {
  SceneObject& target = Target();
  switch (animationType) {
    case AnimationTypes::Move: return TweenerShared::MoveAbsoluteUI(data, target);
    case AnimationTypes::Scale:
      // Holds in both directions. Reversing 0 to 1 while the scale is 0.6 runs from 0.6 to 0.
      if (!startPositionOffset) data.from = target.LocalScale();
      return TweenerShared::ScaleUI(data, target);
    case AnimationTypes::Fade:
      // FadeUI does not read `from`, so the alpha is written to the group beforehand, at once even
      // if there is a delay.
      if (startPositionOffset) target.GetOrAdd<CanvasGroup>().SetAlpha(data.from.x);
      return TweenerShared::FadeUI(data, target);
    default: TweenerShared::ThrowUnsupportedType(static_cast<int>(animationType));
  }
}

}  // namespace vlmr
