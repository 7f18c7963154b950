// One score bar. It is hidden until it fills, and marks light up as it passes 7, 9 and 10.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "galleries/red_tree/rules/jury.h"

namespace vlmr::RedTree {

class JudgingElement final : public Component {
 public:
  void SetCriteriaName(JudgingCriteria criterion);
  void SetScore(int score);
  void AnimateScoreBar(float fillDuration);
  void ShowScoreText(bool show) { scoreText->Object().SetActive(show); }

  Handle<Text> criteriaName, scoreText;
  Handle<Image> scoreBar;
  Handle<SceneObject> bar70, bar90, bar100;

 private:
  void Fill(float amount);
  void Finish();

  int _score = 0;
  float _prevScore = 0;  // The fill of the step before.
  Tween _filling;
};

// An inactive bar, in the place and the colour of its criterion, counted from the parent's top.
JudgingElement& AddJudgingElement(SceneObject& parent, JudgingCriteria criterion);

}  // namespace vlmr::RedTree
