// One-line tweens of the things that are animated most. Each is owned by its target.
//
//   TweenLocalPosition(card, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { Deal();
//   }); TweenLocalEuler(head, {0, 0, 90}, 0.2f).Relative();
#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace vlmr {

class CanvasGroup;
class RectTransform;
class Renderer;
class SceneObject;
class Text;

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenX(SceneObject& object, float to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalX(SceneObject& object, float to, float seconds);
Tween TweenLocalY(SceneObject& object, float to, float seconds);
// Through the angles as they are written, so 720 turns twice.
Tween TweenLocalEuler(SceneObject& object, Vec3 degrees, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

// For sprites, images, texts, lines and meshes.
Tween TweenColor(Renderer& renderer, Color to, float seconds);
Tween TweenAlpha(Renderer& renderer, float to, float seconds);
// These change the renderer's own material, not the shared one.
Tween TweenMaterialFloat(Renderer& renderer, std::string name, float to, float seconds);
Tween TweenMaterialColor(Renderer& renderer, std::string name, Color to, float seconds);

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchors(RectTransform& rect, Vec2 min, Vec2 max, float seconds);

// The index counts the characters shown, without markup.
Tween TweenCharacterAlpha(Text& text, int index, float to, float seconds);
Tween TweenCharacterScale(Text& text, int index, float to, float seconds);
Tween TweenCharacterOffset(Text& text, int index, Vec2 to, float seconds);

}  // namespace vlmr
