// A screen that fades in over everything, shows an animation while it is fully up, and fades out.
// Its own object is inactive in between, so run its routines on another.
//
//   co_await screen.FadeIn([] { TheWorld().LoadScene("Next"); });
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class CanvasGroup;

class LoadingScreen final : public Component {
 public:
  LoadingScreen(CanvasGroup& loadingScreen, SceneObject& loadingAnimation);

  float fadeDuration = 0;  // Seconds.
  Ease fadeEase = Ease::Linear;

  bool IsActive() const { return Object().IsActiveSelf(); }
  // At once.
  void Show();
  // A later fade, or Show, ends an earlier fade where it is, without its callback.
  Task<> FadeIn(std::function<void()> callback = {});
  Task<> FadeOut(std::function<void()> startCallback = {});

 private:
  Tween Fade(float from, float to);

  Handle<CanvasGroup> _loadingScreen;
  Handle<SceneObject> _loadingAnimation;
  Tween _fade;
};

}  // namespace vlmr
