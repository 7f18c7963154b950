/*
 * Takes a tutorial through a chain of steps: pause and slide in, show the text and run the
 * dialogue, then resume and slide out. Each step is started by the end of the one before, either
 * of the slide or of the dialogue. Both directions share _slide, so a new tutorial can break into
 * the chain at any point. _activeTutorial is set for as long as the pause lasts.
 */
#include "shell/tutorials/tutorial_system_ui.h"

#include "core/helpers/game_time.h"
#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "shell/dialogue/dialogue_runner.h"
#include "shell/dialogue/dialogue_ui.h"

namespace vlmr {

// Begins in the state that a finished slide out leaves: all hidden and the veil at alpha 0, from
// which the first fade rises.
void TutorialSystemUI::OnEnable() {
  OnTutorialPanelDisappearDone();
  _dialogueEnd = dialogueUI->onDialogueEnd.Connect(*this, &TutorialSystemUI::EndTutorial);
}

// The pause is lifted only if a tutorial is active; otherwise it is not this object's to end.
void TutorialSystemUI::OnDisable() {
  _dialogueEnd.Disconnect();
  _slide.Kill();
  // The clock outlives the scene.
  if (std::exchange(_activeTutorial, nullptr)) GameTime::SetPaused(false);
}

void TutorialSystemUI::OnStartTutorial(Handle<Tutorial> tutorial) {
  // Tested before anything is touched, so an empty tutorial does not disturb one that is running.
  if (!tutorial || tutorial->tutorialDialogue.IsEmpty()) return;
  dialogueRunner->Stop();  // The end of an older dialogue must not end this tutorial.
  GameTime::SetPaused(true);
  _activeTutorial = std::move(tutorial);
  modalBackground->SetActive(_activeTutorial->modal);
  MakeTutorialPanelAppear();
}

void TutorialSystemUI::EndTutorial() {
  GameTime::SetPaused(false);
  MakeTutorialPanelDisappear();
  // The field is cleared before the listeners run, and the slide out has already begun. A listener
  // may therefore start the next tutorial at once: its slide in replaces this one, and nothing
  // afterwards erases it.
  OnTutorialEnded.Emit(std::exchange(_activeTutorial, nullptr));
}

void TutorialSystemUI::MakeTutorialPanelAppear() {
  monologuePanel->Object().SetActive(true);
  // Jumps back below the screen, so that a tutorial that interrupts another also slides in from
  // the start.
  monologuePanel->SetAnchors(anchorMinBeforeAppear, anchorMaxBeforeAppear);
  Slide(anchorMinAfterAppear, anchorMaxAfterAppear, 1)
      .SetEase(appearEaseFunction)
      .OnComplete([this] { OnTutorialPanelAppearDone(); });
}

void TutorialSystemUI::OnTutorialPanelAppearDone() {
  textField->Object().SetActive(true);
  StartTutorialDialogue();
}

void TutorialSystemUI::StartTutorialDialogue() {
  const DialogueProgram& dialogue = _activeTutorial->tutorialDialogue;
  // Leaves the runner with this tutorial's script alone, whatever ran before.
  dialogueRunner->ClearAll();
  dialogueRunner->Add(dialogue);
  dialogueRunner->StartDialogue(_activeTutorial->node, dialogue.Name());
}

void TutorialSystemUI::MakeTutorialPanelDisappear() {
  Slide(anchorMinBeforeAppear, anchorMaxBeforeAppear, 0)
      .SetEase(disappearEaseFunction)
      .OnComplete([this] { OnTutorialPanelDisappearDone(); });
}

// The veil and the panel stay active until here, so that the slide and the fade out can be seen.
void TutorialSystemUI::OnTutorialPanelDisappearDone() {
  modalBackground->GetOrAdd<CanvasGroup>().SetAlpha(0);
  modalBackground->SetActive(false);
  monologuePanel->Object().SetActive(false);
}

Tween TutorialSystemUI::Slide(Vec2 anchorMin, Vec2 anchorMax, float backgroundAlpha) {
  // Hidden in both directions; only the end of the slide in shows the text again.
  textField->Object().SetActive(false);
  // Two slides at once would pull at the same anchors and alpha.
  _slide.Kill();
  CanvasGroup& background = modalBackground->GetOrAdd<CanvasGroup>();
  const Tween move = TweenAnchors(*monologuePanel, anchorMin, anchorMax, appearduration);
  const Tween fade = TweenAlpha(background, backgroundAlpha, appearduration);
  // The parts run linearly because the caller sets the easing on the whole sequence; a curve here
  // as well would bend the motion twice.
  _slide = TweenSequence(*this).Append(move.SetEase(Ease::Linear)).Join(fade.SetEase(Ease::Linear));
  return _slide;
}

}  // namespace vlmr
