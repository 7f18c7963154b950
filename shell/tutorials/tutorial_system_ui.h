// Slides the narrator's panel in, has the tutorial's dialogue run, and slides the panel out again.
// GameTime is paused from the start to the dialogue's end.
#pragma once

#include "engine/animation/tween.h"
#include "shell/tutorials/tutorial_system.h"

namespace vlmr {

class DialogueRunner;
class DialogueUI;
class RectTransform;
class Text;

class TutorialSystemUI final : public Component {
 public:
  // At any time; it starts over with this tutorial. One without a dialogue is passed over.
  void OnStartTutorial(Handle<Tutorial> tutorial);
  void EndTutorial();

  void OnEnable() override;
  void OnDisable() override;

  Handle<Text> textField;
  Handle<RectTransform> monologuePanel;
  Handle<SceneObject> modalBackground;
  Handle<DialogueRunner> dialogueRunner;
  Handle<DialogueUI> dialogueUI;
  Vec2 anchorMinBeforeAppear{0, -1}, anchorMaxBeforeAppear{1, 0};
  Vec2 anchorMinAfterAppear{0, 0}, anchorMaxAfterAppear{1, 1};
  float appearduration = 0.45f;  // Seconds, each way.
  Ease appearEaseFunction = Ease::OutCubic;
  Ease disappearEaseFunction = Ease::InCubic;
  WiredTutorialEvent OnTutorialEnded;

 private:
  void MakeTutorialPanelAppear();
  void OnTutorialPanelAppearDone();
  void StartTutorialDialogue();
  void MakeTutorialPanelDisappear();
  void OnTutorialPanelDisappearDone();
  // Takes over from the slide in progress, whose end step then never comes.
  Tween Slide(Vec2 anchorMin, Vec2 anchorMax, float backgroundAlpha);

  Handle<Tutorial> _activeTutorial;
  Connection _dialogueEnd;
  Tween _slide;
};

}  // namespace vlmr
