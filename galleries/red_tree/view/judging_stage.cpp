/*
 * Plays the jury's verdict as a single coroutine. StartJudging clears the last run, opens the
 * panel and starts Judge, which adds one bar per score at fixed intervals, then shows the message
 * and emits judgingDone. The bars are made anew for each run. A cancelled run emits no
 * judgingDone.
 */
#include "galleries/red_tree/view/judging_stage.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/audio/sound.h"
#include "galleries/red_tree/view/judging_element.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr float kBarsHeight = 250;

}  // namespace

void JudgingStage::StartJudging(const Scores& scores, std::string message) {
  // The old routine stops before its bars are destroyed; left running, it would add its remaining
  // bars among the new ones.
  StopAllRoutines();
  HVTransformExtensions::DestroyAllChildren(*judgingTermContainer);
  evaluationText->Object().Parent()->SetActive(false);
  ShowJudging(true);
  StartRoutine(Judge(scores, std::move(message)));
}

void JudgingStage::ShowJudging(bool show) { show ? panel->Open() : panel->Close(); }

void JudgingStage::Cancel() {
  StopAllRoutines();
  // The fills are tweens on the bars and not routines of this stage, so StopAllRoutines does not
  // end them. Left alone they would go on lighting stars and playing sounds.
  for (JudgingElement* bar : judgingTermContainer->GetAllInChildren<JudgingElement>()) {
    KillTweens(*bar);
  }
  ShowJudging(false);
}

void JudgingStage::ShowMotivationalMessage(std::string_view message) {
  evaluationText->SetTerm(message);
  evaluationText->Object().Parent()->SetActive(true);
  PlayOneShot(RedTreeSettings::Instance().Judging.showEvaluationTextSFX);
}

Task<> JudgingStage::Judge(Scores scores, std::string message) {
  const JudgingSettings& settings = RedTreeSettings::Instance().Judging;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    // The place of a score in the list is the number of its criterion.
    JudgingElement& bar = AddJudgingElement(*judgingTermContainer, static_cast<JudgingCriteria>(i));
    bar.SetScore(scores[i]);
    bar.AnimateScoreBar(settings.JudgingTermFillTime);
    // This pause is independent of the fill time. With both at 1 second a bar starts as the one
    // before is full; with a shorter pause they overlap.
    co_await WaitSeconds(settings.TimeBetweenJudgingTerms);
  }
  // Gives the last bar a whole fill time more, so that it is full before the message appears.
  co_await WaitSeconds(settings.JudgingTermFillTime);
  ShowMotivationalMessage(message);
  judgingDone.Emit();
}

JudgingStage& AddJudgingStage(SceneObject& parent, const Placement& placement) {
  auto& stage = AddRect(parent, "JudgingStage", placement).Object().Add<JudgingStage>();
  SceneObject& panel = AddRect(stage.Object(), "Judging").Object();
  panel.SetActive(false);
  stage.panel = panel.Add<OpenCloseAnimation>(OpenCloseStyle{.scale = 1});
  stage.judgingTermContainer = AddRect(panel, "Bars", Docked(Edge::Top, kBarsHeight)).Object();

  SceneObject& message = AddRect(panel, "Message", Stretched({0, 0, kBarsHeight, 0})).Object();
  message.Add<OpenCloseAnimation>(OpenCloseStyle{.openSeconds = 0.4f});
  // The text has to stay a direct child of the message object, because the stage shows and hides
  // the message through the text's parent.
  stage.evaluationText =
      AddTermText(message, "EvaluationText", "",
                  {.font = Font::Signature, .size = 32, .minSize = 22, .lineSpacing = 1.2f})
          .Object()
          .Get<LocalizedText>();
  return stage;
}

}  // namespace vlmr::RedTree
