/*
 * Switches the rain and night overlays and the lens distortion, either over time or at once. Each
 * effect owns one tween, which is killed before its next change, and the rain's sound follows the
 * rain's two switches.
 */
#include "galleries/city_grid/view/special_effects.h"

namespace vlmr::DarIrovUved {

void NYCSpecialEffects::Overlay::Fade(bool enable, float seconds) {
  // An earlier fade-out left running would pull the alpha the other way and switch the object off
  // during a fade-in.
  fade.Kill();
  SceneObject& object = group->Object();
  // A fade-in needs the object active from its first frame; a fade-out keeps it active until the
  // tween completes.
  if (enable) object.SetActive(true);
  fade = TweenProperty(*group, &RendererGroup::AlphaMultiplier, &RendererGroup::SetAlphaMultiplier,
                       enable ? 1 : 0, seconds)
             .OnComplete([&object, enable] { object.SetActive(enable); });
}

void NYCSpecialEffects::Overlay::Set(bool enable) {
  fade.Kill();
  group->Object().SetActive(enable);
  group->SetAlphaMultiplier(enable ? 1 : 0);
}

void NYCSpecialEffects::OnCreate() {
  _rainSound.Load("event:/Sound Design/DarIrovUved/Rain");
  ResetLensDistortion();
}

void NYCSpecialEffects::TweenInOutRain(bool enable) {
  _rain.Fade(enable, rainTweenInOutDuration);
  HearRain(enable);
}

void NYCSpecialEffects::SetRaining(bool isRaining) {
  _rain.Set(isRaining);
  HearRain(isRaining);
}

void NYCSpecialEffects::HearRain(bool isRaining) {
  if (!isRaining) {
    _rainSound->Stop();
  } else if (_rainSound->State() != PlaybackState::Playing) {
    _rainSound->Start();
  }
}

void NYCSpecialEffects::EnableSpecialEffects(bool enabled) {
  // Only the objects are switched; alpha, running fades and the rain's sound stay as they are.
  _rain.group->Object().SetActive(enabled);
  _night.group->Object().SetActive(enabled);
}

void NYCSpecialEffects::TweenInOutLensDistortion(Distortion distortion) {
  _distortionTween.Kill();
  const PostEffects::LensDistortion& lens = _camera->post.distortion;
  // Starts from the lens as it stands, so an interrupted transition goes on without a jump.
  // Intensity travels as x and scale as y, which keeps both on one tween.
  _distortionTween = TweenValue(*this, Vec2(lens.intensity, lens.scale),
                                Vec2(distortion.intensity, distortion.scale),
                                lensDistortionTransitionDuration, [this](Vec2 at) { Distort(at); })
                         .SetEase(lensDistortionTransitionEase);
}

void NYCSpecialEffects::SetDistortion(Distortion distortion) {
  _distortionTween.Kill();
  Distort({distortion.intensity, distortion.scale});
}

void NYCSpecialEffects::Distort(Vec2 intensityAndScale) {
  _camera->post.distortion.intensity = intensityAndScale.x;
  _camera->post.distortion.scale = intensityAndScale.y;
}

}  // namespace vlmr::DarIrovUved
