// Small parts for story screens, whose operations a scene connects to its buttons.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace vlmr {

// Shows one of its panels at a time.
class StoryOverlay final : public Component {
 public:
  // Also hides the continue button.
  void ShowPanel(int panelIndex);
  void ShowContinueButton() { ContinueBtn->SetActive(true); }

  std::vector<Handle<SceneObject>> Panels;
  Handle<SceneObject> ContinueBtn;
};

// On or below a StoryOverlay. Lets the reader go on once an arrow has been pressed twice.
class StoryOverlay_Start final : public Component {
 public:
  void OnArrowPressed();

  int arrowPressedCount = 0;
};

// On an Image. Shows its picture in a view that has an OpenCloseAnimation, and an Image on its
// first child.
class ShowFullScreenImage final : public Component {
 public:
  void SetFullScreenUI(SceneObject& ui) { _fullScreenUI = ui; }
  // Closes the view instead when it is open.
  void ShowFullScreen();
  void HideFullScreen();

 private:
  Handle<SceneObject> _fullScreenUI;
};

}  // namespace vlmr
