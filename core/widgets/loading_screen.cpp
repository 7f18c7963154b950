/*
 * Fades a canvas group between alpha 0 and 1 and switches objects on and off around that. Show and
 * both fades share the one tween in _fade, so whichever comes last takes over from the others.
 */
#include "core/widgets/loading_screen.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"

namespace vlmr {

LoadingScreen::LoadingScreen(CanvasGroup& loadingScreen, SceneObject& loadingAnimation)
    : _loadingScreen(loadingScreen), _loadingAnimation(loadingAnimation) {}

void LoadingScreen::Show() {
  // A fade-out left running would go on lowering the alpha and then deactivate the object shown
  // here.
  _fade.Kill();
  Object().SetActive(true);
  _loadingAnimation->SetActive(true);
  _loadingScreen->SetAlpha(1);
}

Task<> LoadingScreen::FadeIn(std::function<void()> callback) {
  _loadingAnimation->SetActive(false);
  Object().SetActive(true);
  const Tween fade = Fade(0, 1).OnComplete([this, callback] {
    _loadingAnimation->SetActive(true);
    if (callback) callback();
  });
  co_await fade;
}

Task<> LoadingScreen::FadeOut(std::function<void()> startCallback) {
  _loadingAnimation->SetActive(false);
  // Runs before the fade is started, so work done here comes ahead of the first drop in alpha.
  if (startCallback) startCallback();
  const Tween fade = Fade(1, 0).OnComplete([this] { Object().SetActive(false); });
  co_await fade;
}

Tween LoadingScreen::Fade(float from, float to) {
  _fade.Kill();
  _fade = TweenAlpha(*_loadingScreen, to, fadeDuration).From(from).SetEase(fadeEase).OwnedBy(*this);
  return _fade;
}

}  // namespace vlmr
