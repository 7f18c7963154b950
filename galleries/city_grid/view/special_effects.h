// Fades the rain, the night and the lens distortion from one level's to the next's.
#pragma once

#include "core/effects/renderer_group.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "galleries/city_grid/rules/level_data.h"

namespace vlmr::DarIrovUved {

// Each effect can be changed in two ways that share its state: a TweenInOut call takes the
// duration set below, a Set call takes hold at once. Both kill that effect's running tween first,
// so the latest call wins.
class NYCSpecialEffects final : public Component {
 public:
  NYCSpecialEffects(Camera& camera, RendererGroup& rainOverlay, RendererGroup& nightOverlay)
      : _camera(camera), _rain{rainOverlay, {}}, _night{nightOverlay, {}} {}

  void TweenInOutRain(bool enable);
  void TweenInOutNight(bool enable) { _night.Fade(enable, nightTweenInOutDuration); }
  void SetRaining(bool isRaining);
  void SetNight(bool isNight) { _night.Set(isNight); }
  void EnableSpecialEffects(bool enabled);

  void TweenInOutLensDistortion(Distortion distortion);
  void SetDistortion(Distortion distortion);
  void ResetLensDistortion() { SetDistortion({}); }

  void OnCreate() override;

  // Seconds.
  float rainTweenInOutDuration = 2;
  // The durations are read when a transition starts; changing one leaves a running transition
  // alone.
  float nightTweenInOutDuration = 2.5f;
  float lensDistortionTransitionDuration = 2;
  Ease lensDistortionTransitionEase = Ease::InOutSine;

 private:
  // Its object is active only while it can be seen.
  struct Overlay {
    void Fade(bool enable, float seconds);
    void Set(bool enable);

    Handle<RendererGroup> group;
    // Kept so that the next Fade or Set can end it.
    Tween fade;
  };

  // Called at the start of a fade, so the sound changes before the overlay has finished.
  void HearRain(bool isRaining);
  void Distort(Vec2 intensityAndScale);

  Handle<Camera> _camera;
  Overlay _rain, _night;
  // One tween for both intensity and scale, which Distort writes together.
  Tween _distortionTween;
  OwnedSound _rainSound;
};

}  // namespace vlmr::DarIrovUved
