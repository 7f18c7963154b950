// A spotlight: a veil over the view with a round hole, which closes in on a target and opens again.
//
//   CircleMask& spotlight = AddCircleMask(hud, palette::kInk.WithAlpha(0.7f));
//   co_await spotlight.SetTargetAndTransitionInAsync(undoButton, 0.1f);
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Image;

class CircleMask final : public Component {
 public:
  // Radii are shares of the view's longer side.
  static constexpr float kOpenRadius = 2;

  // The image is a square that covers the view, with the shader "circle_mask".
  explicit CircleMask(Image& mask);

  // A new transition takes over from the one before.
  Task<> SetTargetAndTransitionInAsync(Handle<SceneObject> newTarget, float radius);
  Task<> TransitionToAsync();
  // Ends with the veil hidden.
  Task<> TransitionOutAsync();
  void TransitionTo() { StartRoutine(TransitionToAsync()); }
  void TransitionOut() { StartRoutine(TransitionOutAsync()); }
  // Centres the hole on the target, as the main camera sees it.
  void OnTargetChanged();

  Handle<SceneObject> target;
  float transitionDuration = 1;  // Seconds.
  float transitionInRadius = 0.2f;

 private:
  Tween StartTransition(float radius);
  void Show(bool shown);

  Handle<Image> _mask;
  Tween _transition;
};

// A new last child of a rectangle that fills the view, with its veil hidden.
CircleMask& AddCircleMask(SceneObject& parent, Color color);

}  // namespace vlmr
