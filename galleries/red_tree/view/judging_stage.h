// Presents the jury's verdict: the score bars one after another, and then a kind word.
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/localisation/localized_text.h"
#include "engine/scene/task.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/red_tree/rules/jury.h"

namespace vlmr::RedTree {

class JudgingStage final : public Component {
 public:
  // The message is a term.
  void StartJudging(const Scores& scores, std::string message);
  // The bars and the message together.
  void ShowJudging(bool show);
  // Hides them, and nothing more happens of a judging that is under way.
  void Cancel();
  void ShowMotivationalMessage(std::string_view message);

  Signal<> judgingDone;
  Handle<OpenCloseAnimation> panel;
  Handle<SceneObject> judgingTermContainer;
  Handle<LocalizedText> evaluationText;  // Its parent is the message panel.

 private:
  Task<> Judge(Scores scores, std::string message);
};

// The stage's own object stays active; the panel on it starts hidden.
JudgingStage& AddJudgingStage(SceneObject& parent, const Placement& placement);

}  // namespace vlmr::RedTree
