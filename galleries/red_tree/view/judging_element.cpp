/*
 * Shows one jury score as a bar that fills over time and lights stars on its way. SetScore has to
 * come before AnimateScoreBar, which takes the end of its tween from the stored score. The tween
 * calls Fill at its steps, where the first two stars are lit, and Finish at its end, which shows
 * the number and, for a top score, lights the last star.
 */
#include "galleries/red_tree/view/judging_element.h"

#include "core/animation/play_single_animation.h"
#include "engine/audio/sound.h"
#include "engine/localisation/localized_text.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

// Shares of the whole bar. Each is both the place of a star and the fill that lights it, so a
// change moves the two together.
constexpr float kGood = 0.7f, kGreat = 0.9f;
constexpr float kRowHeight = 60, kRowPitch = 84, kBarHeight = 20;
constexpr Color kBarColors[] = {palette::kRed, palette::kYellow, palette::kBlue};

AnimationClip NormalBarPassed() {
  return AnimationClip().Animate("", animated::Scale,
                                 Curve::Smooth({{0, 0}, {0.12f, 1.7f}, {0.35f, 1}}));
}

AnimationClip BarCompleted() {
  return AnimationClip()
      .Animate("", animated::Scale, Curve::Smooth({{0, 0}, {0.18f, 1.8f}, {0.55f, 1}}))
      .Animate("", animated::RotationZ, Curve::Smooth({{0, 144, -500}, {0.55f, 0}}));
}

// The mark has to come from AddMark, which gives it the player used here and leaves it inactive
// until now.
void LightUp(SceneObject& mark, AnimationClip clip, std::string_view sound) {
  mark.SetActive(true);
  auto& player = *mark.Get<PlaySingleAnimation>();
  player.StartRoutine(player.PlayAnimationRoutine(std::move(clip)));
  PlayOneShot(sound);
}

// Both anchors lie at the share of the track's width, so a star keeps its place on the scale when
// the track is resized.
SceneObject& AddMark(SceneObject& track, std::string name, float share, float size) {
  const Vec2 place{share, 0.5f};
  SceneObject& mark =
      AddImage(track, std::move(name), {place, place, anchor::kCenter, {}, Vec2(size)},
               Sprite::Load("red_tree/star"))
          .Object();
  mark.SetActive(false);
  mark.Add<PlaySingleAnimation>();
  return mark;
}

}  // namespace

void JudgingElement::SetCriteriaName(JudgingCriteria criterion) {
  criteriaName->Object().Get<LocalizedText>()->SetTerm(
      std::string("RedTreeCat/").append(EnumName(criterion)));
}

void JudgingElement::SetScore(int score) {
  _score = score;
  scoreText->SetText(std::to_string(score));
}

void JudgingElement::AnimateScoreBar(float fillDuration) {
  PlayOneShot(RedTreeSettings::Instance().Judging.criteriaTextAppearSFX);
  Object().SetActive(true);
  // Completing an earlier fill can run Finish, which shows the number, so the number is hidden
  // only after this.
  _filling.Complete();
  ShowScoreText(false);
  // The cast keeps the fraction, which whole-number division would lose: 7 out of 10 gives 0.7 and
  // not 0.
  _filling = TweenValue(*this, 0, static_cast<float>(_score) / kTopScore, fillDuration,
                        [this](float amount) { Fill(amount); })
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { Finish(); });
}

void JudgingElement::Fill(float amount) {
  const JudgingSettings& settings = RedTreeSettings::Instance().Judging;
  scoreBar->SetFillAmount(amount);
  // True only in the step that reaches the line: going from 0.68 to 0.71 passes 0.7, and the next
  // step starts above it. The comparison includes the line itself because 7 out of 10 is the same
  // float as 0.7f, and a score of 7 must light its star.
  const auto passes = [&](float line) { return amount >= line && _prevScore < line; };
  // A score far above the top passes both in one step.
  if (passes(kGood)) LightUp(*bar70, NormalBarPassed(), settings.bar70SFX);
  if (passes(kGreat)) LightUp(*bar90, NormalBarPassed(), settings.bar90SFX);
  // Stored last, as both tests above compare with the step before.
  _prevScore = amount;
}

// The last star goes by the whole-number score and not by the fill, so no rounding in the tween
// can withhold it.
void JudgingElement::Finish() {
  ShowScoreText(true);
  if (_score < kTopScore) return;
  LightUp(*bar100, BarCompleted(), RedTreeSettings::Instance().Judging.bar100SFX);
}

JudgingElement& AddJudgingElement(SceneObject& parent, JudgingCriteria criterion) {
  // The criterion's number is its row: number 2 starts 2 * 84 = 168 units below the parent's top,
  // and 24 units stay free between rows.
  const int row = static_cast<int>(criterion);
  SceneObject& object =
      AddRect(parent, std::string(EnumName(criterion)),
              Docked(Edge::Top, kRowHeight, {0, 0, kRowPitch * static_cast<float>(row), 0}))
          .Object();
  object.SetActive(false);
  object.Add<OpenCloseAnimation>(OpenCloseStyle{.scale = 1, .offset = {24, 0}});
  auto& element = object.Add<JudgingElement>();
  const Placement heading = Stretched({0, 0, 0, kBarHeight + 6});
  // The term stays empty until SetCriteriaName below, which needs this handle and the
  // LocalizedText on its object.
  element.criteriaName =
      AddTermText(object, "Name", "", Aligned(kButtonStyle, TextAlign::Left), heading);
  element.scoreText =
      AddText(object, "Score", "", Aligned(kHeadingStyle, TextAlign::Right), heading);
  element.scoreText->Object().Add<OpenCloseAnimation>(
      OpenCloseStyle{.scale = 1, .offset = {0, -8}});

  SceneObject& track =
      AddImage(object, "Track", Docked(Edge::Bottom, kBarHeight), palette::kCanvas).Object();
  // The colours repeat after three rows, so a row number 3 would be red again.
  element.scoreBar = AddImage(track, "Bar", Stretched(), kBarColors[row % std::size(kBarColors)]);
  element.scoreBar->mode = ImageMode::Filled;
  element.scoreBar->SetFillAmount(0);
  element.bar70 = AddMark(track, "Bar70", kGood, 22);
  element.bar90 = AddMark(track, "Bar90", kGreat, 22);
  element.bar100 = AddMark(track, "Bar100", 1, 34);
  element.SetCriteriaName(criterion);
  return element;
}

}  // namespace vlmr::RedTree
