// The builders that turn one record into tweens, with its delay, ease and loops. A start value is
// written at once, not after the delay.
#pragma once

#include <vector>

#include "core/tweeners/tweener_data.h"

namespace vlmr {

class SceneObject;

namespace TweenerShared {

// These three start at `from` only with useFrom.
Tween MoveWorld(const TweenerAnimationData& data, SceneObject& target);
Tween MoveLocal(const TweenerAnimationData& data, SceneObject& target);
Tween Scale(const TweenerAnimationData& data, SceneObject& target);
// Of the active renderers on and below the target: one tween for each text or image, which always
// starts at `from`, and one for each material of the others, which does so only with useFrom.
std::vector<Tween> Fade(const TweenerAnimationData& data, SceneObject& target);

// These always start at `from`, except the fade, which starts where the canvas group is.
Tween MoveWorldUI(const UITweenerAnimationData& data, SceneObject& target);
Tween MoveAbsoluteUI(const UITweenerAnimationData& data, SceneObject& target);
Tween ScaleUI(const UITweenerAnimationData& data, SceneObject& target);
Tween FadeUI(const UITweenerAnimationData& data, SceneObject& target);
Tween AnchorMove(const UITweenerAnimationData& data, SceneObject& target);

// By the record's type. A value outside the enumeration throws std::out_of_range.
std::vector<Tween> Build(const TweenerAnimationData& data, SceneObject& target);
Tween Build(const UITweenerAnimationData& data, SceneObject& target);
[[noreturn]] void ThrowUnsupportedType(int type);

}  // namespace TweenerShared
}  // namespace vlmr
