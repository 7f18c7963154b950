// What surrounds the canvas: the assignment, the count of paintings, and Keep and Redo. It also
// moves the camera so that the canvas hangs beside its panel, or above it in a tall window.
#pragma once

#include <string>

#include "engine/localisation/localized_text.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/open_close_animation.h"

namespace vlmr::RedTree {

class StudioHud final : public Component {
 public:
  // The word is a term. With the hint, a hand shows on the canvas what to do.
  void ShowAssignment(std::string word, bool withHint);
  void HideAssignment();
  void HideHint() { drawHint->Close(); }
  // All three count from 1.
  void ShowProgress(int auction, int painting, int paintings);

  void ShowNavigationButtons(bool withRedo);
  void HideNavigationButtons();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override;

  Handle<Camera> camera;
  Handle<RectTransform> painting;   // Kept exactly over the canvas.
  Handle<RectTransform> sidePanel;  // The judging shares it.
  Handle<OpenCloseAnimation> assignment, drawHint, navigationBtnsRoot;
  Handle<LocalizedText> whatToDrawText, progressText;
  Handle<Button> keepPaintingBtn, redoLevelBtn;

 private:
  void Arrange();

  Connection _wording;
  Vec2 _screenSize;
};

// On a new overlay canvas.
StudioHud& AddStudioHud(Camera& camera);

}  // namespace vlmr::RedTree
