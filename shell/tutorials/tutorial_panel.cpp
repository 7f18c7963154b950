/*
 * Puts together the tutorials' canvas: a veil over the scene, a panel with the guide and her
 * speech bubble, and an object with the logic. A started tutorial goes from TutorialScripting
 * through TutorialSystem to TutorialSystemUI, which drives the dialogue; its end is reported back
 * to the system. The logic stays inactive until all of this is wired.
 */
#include "shell/tutorials/tutorial_panel.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/dialogue/dialogue_runner.h"
#include "shell/dialogue/speech_bubble.h"
#include "shell/look/figure.h"
#include "shell/look/widgets.h"
#include "shell/tutorials/tutorial_system_ui.h"

namespace vlmr {
namespace {

constexpr float kPanelWidth = 900;
constexpr float kCardHeight = 146;
constexpr float kGuideScale = 102;  // Canvas units for one of the figure's.
// A share of the canvas's height. Added to both the lower and the upper anchor, it lowers the
// panel without changing its size: on a canvas 1000 high, by 450.
constexpr float kBelowTheScreen = -0.45f;

// A portrait that has come to life.
Animator& AddGuide(SceneObject& panel) {
  const Placement place = Anchored(anchor::kBottomLeft, {0, kScreenMargin}, Vec2(kCardHeight));
  SceneObject& portrait = AddCard(panel, "Portrait", place, palette::kYellow);
  SceneObject& picture = AddRect(portrait, "Picture").Object();
  // The figure's origin hangs 172 units below the picture's lower edge, and the mask cuts off what
  // reaches beyond it. The outline is added to the portrait, outside the mask, and so is not cut.
  picture.Add<Mask>();
  SceneObject& guide =
      AddRect(picture, "Guide", Anchored(anchor::kBottom, {-6, -172}, {0, 0})).Object();
  guide.SetLocalScale(Vec3(kGuideScale));
  AddFigure(guide, {FigureHead::Beret, palette::kRed});
  AddOutline(portrait, 5);
  // Relies on AddFigure having given the guide an Animator.
  return *guide.Get<Animator>();
}

// As wide as the screen allows.
SceneObject& AddNarrator(RectTransform& stage) {
  RectTransform& narrator =
      AddRect(stage.Object(), "Narrator",
              Anchored(anchor::kBottom, {0, 0}, {0, kCardHeight + kScreenMargin}));
  // Outlives this call as a listener. Its captures refer to the two RectTransforms themselves, not
  // to names that end with the function.
  const auto fit = [&stage, &narrator] {
    narrator.SetSize(kHorizontal, std::min(kPanelWidth, stage.Width() - 2 * kScreenMargin));
  };
  stage.resized.Connect(narrator, fit);
  // Sets the first width, without waiting for a resize.
  fit();
  return narrator.Object();
}

// The veil and the panel are separate objects, so that a tutorial that is not modal can show the
// panel alone.
void BuildPanel(SceneObject& root, TutorialSystemUI& ui, DialogueUI& presenter) {
  SceneObject& veil = AddRect(root, "Veil").Object();
  AddImage(veil, "Shade", Stretched(), palette::kInk.WithAlpha(0.18f));
  ContinueOnTap(veil, presenter);

  RectTransform& stage = AddRect(root, "Panel");
  SceneObject& narrator = AddNarrator(stage);
  AddSpeechBubble(narrator, Stretched({kCardHeight + 42, 0, 0, kScreenMargin}), presenter,
                  AddGuide(narrator));

  ui.textField = presenter.lineText;
  ui.monologuePanel = stage;
  ui.modalBackground = veil;
  ui.anchorMinBeforeAppear = {0, kBelowTheScreen};
  ui.anchorMaxBeforeAppear = {1, 1 + kBelowTheScreen};
}

}  // namespace

TutorialScripting& AddTutorials(int sortingOrder) {
  Canvas& canvas = AddCanvas("Tutorials", sortingOrder);
  canvas.SetReferenceSize(Vec2(kUiReferenceSize.y));
  // Inactive while it is built: TutorialSystemUI::OnEnable uses the presenter, the panel and the
  // veil, which are assigned only further down.
  SceneObject& logic = CreateInactiveObject("TutorialSystem", &canvas.Object());
  auto& presenter = logic.Add<DialogueUI>();
  auto& runner = logic.Add<DialogueRunner>(logic.Add<InMemoryVariableStorage>(), presenter);
  // TutorialSystemUI starts the dialogue itself, once the panel has slid in.
  runner.startAutomatically = false;

  auto& ui = logic.Add<TutorialSystemUI>();
  ui.dialogueRunner = runner;
  ui.dialogueUI = presenter;
  BuildPanel(canvas.Object(), ui, presenter);

  auto& system = logic.Add<TutorialSystem>();
  system.onTutorialStarted.Connect(ui, &TutorialSystemUI::OnStartTutorial);
  system.onTutorialStarted.Connect(ui, [] { PlayOneShot("event:/Sound Design/Main & UI/Popup"); });
  // Closes the circle: without it, ActiveTutorial would go on naming a tutorial that is over.
  ui.OnTutorialEnded.Connect(system, &TutorialSystem::OnTutorialEnded);
  auto& scripting = logic.Add<TutorialScripting>();
  // Only now does OnEnable run, which hides the panel and listens for the dialogue's end.
  logic.SetActive(true);
  return scripting;
}

}  // namespace vlmr
