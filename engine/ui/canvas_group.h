// Components that act on everything on and below their object.
//
//   panel.Add<CanvasGroup>().SetAlpha(0.5f);
//   window.Add<Mask>();
#pragma once

#include "engine/render/draw_group.h"

namespace vlmr {

// Fades it all. Even at alpha 0 the pointer still hits it, unless blocksRaycasts is off.
class CanvasGroup final : public DrawModifier {
 public:
  explicit CanvasGroup(float alpha = 1) { SetAlpha(alpha); }

  // Whether no group on the object or above it has switched its controls off.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  float DrawAlpha() const override { return _alpha; }

  bool interactable = true;    // Otherwise its controls ignore the pointer, but keep their look.
  bool blocksRaycasts = true;  // Otherwise the pointer goes through.

 private:
  float _alpha = 1;
};

// Cuts it all to the object's rectangle, for the eye and for the pointer.
class Mask final : public DrawModifier {
 public:
  std::optional<Rect> DrawClip() const override;
  void OnCreate() override;
};

}  // namespace vlmr
