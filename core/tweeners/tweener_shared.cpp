/*
 * Turns one animation record and a target into running tweens. Build chooses a builder by the
 * record's type; the builder makes a tween towards `to`, sets the start where one applies, and
 * adds delay, ease and loops through WithSettings. Records for the world pass through Configured
 * on the way, which reads useFrom and the number of loops. A fade in the world can give many
 * tweens or none, so that Build answers a vector.
 */
#include "core/tweeners/tweener_shared.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace vlmr::TweenerShared {
namespace {

// The loop count matters only when data.loop is set; otherwise the tween plays once. UI records
// have no count, so their builders leave it at kEndless.
template <typename Data>
Tween WithSettings(const Tween& tween, const Data& data, int loops = kEndless) {
  return tween.SetDelay(data.delay)
      .SetEase(data.easeType)
      .SetLoops(data.loop ? loops : 1, data.loopType);
}

// The start is given by the caller because its type differs: a Vec3 for moves and scalings, a
// single alpha for fades. With loop set, nrOfLoops 3 asks for 3 loops and 0 for endless ones; with
// loop off the number is ignored.
Tween Configured(const Tween& tween, const TweenerAnimationData& data, Tweenable start) {
  if (data.useFrom) tween.From(start);
  return WithSettings(tween, data, data.nrOfLoops == 0 ? kEndless : data.nrOfLoops);
}

// Separates the renderers that fade as a whole from those that fade material by material. The
// casts are of pointers, so a mismatch gives null and does not throw.
bool IsGraphic(const Renderer& renderer) {
  return dynamic_cast<const Text*>(&renderer) || dynamic_cast<const Image*>(&renderer);
}

// Both functions hold the renderer by reference, so it has to be alive whenever they run. The
// material is looked up by index at each step and not kept.
Tween TweenMaterialAlpha(Renderer& renderer, int index, float to, float seconds) {
  return TweenProperty(
      renderer, [&renderer, index] { return renderer.OwnMaterial(index).GetColor().a; },
      [&renderer, index](float alpha) { renderer.OwnMaterial(index).SetAlpha(alpha); }, to,
      seconds);
}

}  // namespace

Tween MoveWorld(const TweenerAnimationData& data, SceneObject& target) {
  return Configured(TweenPosition(target, data.to, data.duration), data, data.from);
}

Tween MoveLocal(const TweenerAnimationData& data, SceneObject& target) {
  return Configured(TweenLocalPosition(target, data.to, data.duration), data, data.from);
}

Tween Scale(const TweenerAnimationData& data, SceneObject& target) {
  return Configured(TweenScale(target, data.to, data.duration), data, data.from);
}

std::vector<Tween> Fade(const TweenerAnimationData& data, SceneObject& target) {
  std::vector<Tween> tweens;
  for (Renderer* renderer : target.GetAllInChildren<Renderer>()) {
    if (IsGraphic(*renderer)) {
      // The start is set here without asking useFrom. If that is set as well, Configured below
      // gives the same value again.
      tweens.push_back(TweenAlpha(*renderer, data.to.x, data.duration).From(data.from.x));
      continue;
    }
    // A renderer that reports no materials still gets one tween, for index 0. With 3 materials the
    // indices are 0 to 2.
    for (int i = 0; i < std::max(renderer->MaterialCount(), 1); ++i) {
      tweens.push_back(TweenMaterialAlpha(*renderer, i, data.to.x, data.duration));
    }
  }
  // Both kinds get their delay, ease and loops here, and the materials their start if useFrom is
  // set.
  for (const Tween& tween : tweens) Configured(tween, data, data.from.x);
  return tweens;
}

Tween MoveWorldUI(const UITweenerAnimationData& data, SceneObject& target) {
  return WithSettings(TweenPosition(target, data.to, data.duration).From(data.from), data);
}

// Works on the anchored position, which has two dimensions, so the z of `from` and `to` is
// dropped.
Tween MoveAbsoluteUI(const UITweenerAnimationData& data, SceneObject& target) {
  const Tween move = TweenAnchoredPosition(RectOf(target), Vec2(data.to), data.duration);
  return WithSettings(move.From(Vec2(data.from)), data);
}

Tween ScaleUI(const UITweenerAnimationData& data, SceneObject& target) {
  return WithSettings(TweenScale(target, data.to, data.duration).From(data.from), data);
}

// Adds a CanvasGroup to a target that has none, and leaves it there. The record's `from` is not
// read; a caller who wants another start sets the alpha of the group first.
Tween FadeUI(const UITweenerAnimationData& data, SceneObject& target) {
  return WithSettings(TweenAlpha(target.GetOrAdd<CanvasGroup>(), data.to.x, data.duration), data);
}

// Both anchors travel in one Vec4, the minimum first, so a single tween moves them together.
Tween AnchorMove(const UITweenerAnimationData& data, SceneObject& target) {
  const Tween move =
      TweenAnchors(RectOf(target), data.anchorMinTo, data.anchorMaxTo, data.duration);
  return WithSettings(move.From(Vec4(data.anchorMinFrom, data.anchorMaxFrom)), data);
}

std::vector<Tween> Build(const TweenerAnimationData& data, SceneObject& target) {
  switch (data.animationType) {
    case AnimationTypes::Move: return {MoveWorld(data, target)};
    case AnimationTypes::LocalMove: return {MoveLocal(data, target)};
    case AnimationTypes::Scale: return {Scale(data, target)};
    case AnimationTypes::Fade: return Fade(data, target);
  }
  // Reached only with a value outside the enumeration, as each case above returns. The call does
  // not return, so no path ends without a result.
  ThrowUnsupportedType(static_cast<int>(data.animationType));
}

Tween Build(const UITweenerAnimationData& data, SceneObject& target) {
  switch (data.animationType) {
    case UIAnimationTypes::WorldMove: return MoveWorldUI(data, target);
    case UIAnimationTypes::LocalMove: return MoveAbsoluteUI(data, target);
    case UIAnimationTypes::Scale: return ScaleUI(data, target);
    case UIAnimationTypes::Fade: return FadeUI(data, target);
    case UIAnimationTypes::AnchorMove: return AnchorMove(data, target);
  }
  ThrowUnsupportedType(static_cast<int>(data.animationType));
}

void ThrowUnsupportedType(int type) {
  throw std::out_of_range(fmt::format("This tweener has no animation type {}", type));
}

}  // namespace vlmr::TweenerShared
