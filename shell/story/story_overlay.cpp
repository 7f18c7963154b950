/*
 * Switches story panels, the continue button and a full-screen picture by changing the state of
 * scene objects.
 */
#include "shell/story/story_overlay.h"

#include "engine/ui/image.h"
#include "engine/ui/open_close_animation.h"

namespace vlmr {

void StoryOverlay::ShowPanel(int panelIndex) {
  // An index that matches no panel, such as -1, hides them all.
  for (int i = 0; i < std::ssize(Panels); ++i) Panels[i]->SetActive(i == panelIndex);
  ContinueBtn->SetActive(false);
}

void StoryOverlay_Start::OnArrowPressed() {
  // The count is not reset, so from the second press on each press shows the button.
  if (++arrowPressedCount < 2) return;
  if (auto* overlay = Object().GetInParents<StoryOverlay>()) overlay->ShowContinueButton();
}

void ShowFullScreenImage::ShowFullScreen() {
  _fullScreenUI->Child(0).GetOrAdd<Image>().SetSprite(Object().GetOrAdd<Image>().GetSprite());
  _fullScreenUI->GetOrAdd<OpenCloseAnimation>().Toggle();
}

void ShowFullScreenImage::HideFullScreen() {
  auto& animation = _fullScreenUI->GetOrAdd<OpenCloseAnimation>();
  if (animation.IsOpen()) animation.Close();
}

}  // namespace vlmr
