/*
 * Builds the icons for the column of moves and switches them between plain and highlighted. The
 * template stacks flat squares by depth, a lower z lying nearer, and hands the edge, the highlight
 * and the face to the PuzzleMoveIndicator. SetupType then names the move, which the colour-blind
 * material depends on, so it has to come before SetMaterial. Highlight drives the arrow through
 * triggers that bear the names of the animator's states.
 */
#include "galleries/composition/view/move_indicator.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/composition/view/move_buttons.h"
#include "galleries/composition/view/paint.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

SpriteRenderer& AddSquare(SceneObject& parent, std::string name, float side, Color color, float z) {
  return parent.AddChild(std::move(name), {0, 0, z}).Add<SpriteRenderer>(Vec2(side), color);
}

SceneObject& AddHighlight(SceneObject& icon) {
  // Lies behind the face but before the grey edge, which it covers as it is wider, 1.17 against
  // 1.08. What shows is an ink frame 0.085 wide around the face.
  SceneObject& highlight = AddSquare(icon, "Highlight", 1.17f, palette::kInk, 0.01f).Object();
  // A child of the highlight, so it comes and goes with it. It spans 0.64 to 1.0, just clear of
  // the frame, which ends at 0.585.
  highlight.AddChild("Pointer", {0.82f, 0, 0})
      .Add<SpriteRenderer>(Sprite::Load("composition/pointer"))
      .SetSize(Vec2(0.36f));
  return highlight;
}

// While its move is the current one, the arrow nudges the way that it points.
void AddArrow(SceneObject& icon, const CompRGBLineMove& move, const CompRGBPuzzleSetupData& setup) {
  SceneObject& arrow = icon.AddChild("Arrow", {0, 0, -0.02f});
  // The mirroring and the turn go on this parent, not on the sign, so that the nudge follows the
  // turned and mirrored axes too.
  arrow.SetLocalScale({setup.IsMirrored ? -1 : 1, 1, 1});
  arrow.SetLocalEuler({0, 0, setup.IsCounterComposition ? 45 : 0});
  AddMoveSign(arrow, move, 0.72f);

  const auto property = move.IsHorizontal() ? animated::X : animated::Y;
  // Negative for a vertical line, whose arrow points down.
  const float reach = move.IsHorizontal() ? 0.07f : -0.07f;
  // Draws back by 0.07, thrusts as far forward, is home at 1 and rests until 1.4 before the loop
  // starts again.
  const Curve nudge = Curve::Smooth({{0, 0}, {0.25f, -reach}, {0.6f, reach}, {1, 0}, {1.4f, 0}});
  arrow.Add<Animator>()
      .AddState({"StopAndReset", AnimationClip().Animate("Sign", property, Curve::Constant(0))})
      .AddState({"PlayPreview", AnimationClip().Looping().Animate("Sign", property, nudge)});
}

}  // namespace

Template<PuzzleMoveIndicator> MoveIndicatorTemplate(const CompRGBPuzzleMove& move,
                                                    const CompRGBPuzzleSetupData& setupData) {
  // Keeps the move by reference but the setup by value, so the move must outlive the template.
  return {"Indicator" + move.Name(), [&move, setupData](SceneObject& icon) -> PuzzleMoveIndicator& {
            PuzzleMoveIndicator& indicator = icon.Add<PuzzleMoveIndicator>();
            indicator.edge = AddSquare(icon, "Edge", 1.08f, palette::kGrey, 0.02f);
            indicator.highlightView = AddHighlight(icon);
            indicator.bg = AddSquare(icon, "Face", 1, palette::kCanvas, -0.01f);
            if (const CompRGBLineMove* line = AsLineMove(&move)) {
              AddArrow(icon, *line, setupData);
            } else if (AsColorMove(&move)->Adjecent()) {
              // The smaller square in front leaves an ink frame 0.06 wide around a blank middle.
              AddSquare(icon, "Border", 0.48f, palette::kInk, -0.02f);
              AddSquare(icon, "Spared", 0.36f, palette::kCanvas, -0.03f);
            }
            return indicator;
          }};
}

// Keeps only the move's address, so the move must outlive the indicator's use of it. The face of a
// line move stays canvas-coloured.
void PuzzleMoveIndicator::SetupType(const CompRGBPuzzleMove& move) {
  _moveType = &move;
  if (bg && AsColorMove(&move)) bg->SetColor(AsColorMove(&move)->GetColor().Value());
}

void PuzzleMoveIndicator::SetMaterial(MaterialPtr material, bool colorBlindEnabled) {
  if (bg) bg->SetMaterial(std::move(material));
  // Must follow the swap, because the variables are written to the material that the face has at
  // that moment.
  UpdateColorBlindMaterial(colorBlindEnabled);
}

void PuzzleMoveIndicator::UpdateColorBlindMaterial(bool colorBlindEnabled) const {
  const CompRGBColorMove* move = AsColorMove(_moveType);
  if (bg && move) SetColorBlindShaderVars(move->GetColor(), bg->OwnMaterial(), colorBlindEnabled);
}

void PuzzleMoveIndicator::Highlight(bool highlight, float scale, bool animated) {
  // Remembered on the first call only. Were it read each time, two highlights at 1.2 would add up
  // to 1.44, and a tween under way would give a scale in between.
  if (!_baseScale) _baseScale = Object().LocalScale();
  if (highlightView) highlightView->SetActive(highlight);
  // Without animation the scale stays as it is; only the frame and the arrow change.
  if (animated) {
    KillTweens(Object());
    TweenScale(Object(), *_baseScale * scale, 0.3f).SetEase(Ease::OutBack);
  }
  // The template gives an animator to line moves alone, so the icon of a colour move skips this.
  if (Animator* animator = Object().GetInChildren<Animator>()) {
    animator->SetTrigger(highlight ? "PlayPreview" : "StopAndReset");
  }
}

void ColorIndicator::SetActive(bool active) const {
  _activeIndicator->Object().SetActive(active);
  _nonActiveIndicator->Object().SetActive(!active);
}

void ColorIndicator::SetColor(Color color) const {
  _activeIndicator->SetColor(color);
  // The hidden one is coloured as well, so a later SetActive shows the right colour at once.
  _nonActiveIndicator->SetColor(color);
}

}  // namespace vlmr::CompositionRedBlueYellow
