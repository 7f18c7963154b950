/*
 * Drives a circular hole in a veil through the material values _CenterX, _CenterY and _Radius.
 * Moving in sets the centre first and then animates the radius; moving out animates it to the open
 * radius and hides the veil. Both go through StartTransition, which keeps a single tween in charge
 * of the radius.
 */
#include "core/effects/circle_mask.h"

#include "core/helpers/scene_object_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"

namespace vlmr {

CircleMask::CircleMask(Image& mask) : _mask(mask) {}

Task<> CircleMask::SetTargetAndTransitionInAsync(Handle<SceneObject> newTarget, float radius) {
  // A hidden veil starts from the open radius, so that the hole closes in from outside. One
  // already showing carries on from its present radius.
  if (!SceneObjectExtensions::IsActiveCheckCanvasDisplay(_mask->Object())) {
    _mask->OwnMaterial().SetFloat("_Radius", kOpenRadius);
  }
  target = newTarget;
  transitionInRadius = radius;
  OnTargetChanged();
  co_await TransitionToAsync();
}

Task<> CircleMask::TransitionToAsync() { co_await StartTransition(transitionInRadius); }

Task<> CircleMask::TransitionOutAsync() {
  co_await StartTransition(kOpenRadius).OnComplete([this] { Show(false); });
}

void CircleMask::OnTargetChanged() {
  const Camera* camera = Camera::Main();
  // Without a target or a camera the hole stays where it was last centred.
  if (!target || !camera) return;
  const Vec2 inView = camera->WorldToViewport(SceneObjectExtensions::GetWorldPosUIElement(*target));
  // The veil is a square as wide as the view's longer side, so the shorter axis is squeezed about
  // the middle. At an aspect of 2 the view's corner (1, 1) becomes (1, 0.75).
  const Vec2 viewInSquare = Vec2(camera->Aspect(), 1) / std::max(camera->Aspect(), 1.0f);
  const Vec2 center = (inView - 0.5f) * viewInSquare + 0.5f;
  _mask->OwnMaterial().SetFloat("_CenterX", center.x);
  _mask->OwnMaterial().SetFloat("_CenterY", center.y);
}

Tween CircleMask::StartTransition(float radius) {
  Show(true);
  // Ends the earlier tween first, or two would write the same radius.
  _transition.Kill();
  _transition = TweenMaterialFloat(*_mask, "_Radius", radius, transitionDuration).OwnedBy(*this);
  return _transition;
}

void CircleMask::Show(bool shown) {
  SceneObjectExtensions::SetActiveCheckCanvasDisplay(_mask->Object(), shown);
}

CircleMask& AddCircleMask(SceneObject& parent, Color color) {
  SceneObject& object = AddRect(parent, "CircleMask", Stretched()).Object();
  Image& veil = AddImage(object, "Veil", Stretched(), color);
  veil.raycastTarget = false;
  veil.SetMaterial(Material::Create("circle_mask"));
  // Two points of the square lie at most about 1.41 sides apart, so a radius of 2 clears the whole
  // view for any centre within it.
  veil.OwnMaterial().SetFloat("_Radius", CircleMask::kOpenRadius);
  veil.Object().Add<AspectFitter>(AspectMode::CoverParent, 1.0f);
  veil.Object().SetActive(false);
  // The component sits on the outer object, so hiding the veil does not deactivate it.
  return object.Add<CircleMask>(veil);
}

}  // namespace vlmr
