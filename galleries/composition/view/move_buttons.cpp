/*
 * Makes what stands on a painting for a possible move: the buttons, the preview lines and the
 * signs. CreateButton3D builds a line or a colour button by the kind of the move, with a collider
 * that takes the tap and a dot that shows where, and its listener runs the action. Buttons are
 * children of the view or of one of its planes and inherit their transforms, so much of the
 * arithmetic here undoes that for the dot.
 */
#include "galleries/composition/view/move_buttons.h"

#include "core/buttons/button_3d.h"
#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/composition/view/painting_view.h"
#include "shell/look/contrast.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kButtonPosZ = -0.2f;

float DotSize(const CompRGBPaintingView& view) {
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const float cell = std::min(model.CellWidth(), model.CellHeight());
  // Aims at 0.46 in the world, whatever the view's scale, but stays within 0.56 of the cell's
  // shorter side. In a view scaled by 2 with cells of 0.5, that is min(0.23, 0.28), so 0.23 in the
  // view's units.
  return std::min(0.46f / view.Object().LocalScale().y, 0.56f * cell);
}

// All that shows of a button.
SceneObject& AddDot(SceneObject& parent, Vec3 position, const CompRGBPuzzleMove& move, float size) {
  SceneObject& dot = parent.AddChild("Dot", position);
  const CompRGBColorMove* colorMove = AsColorMove(&move);
  // Pale paint shows only against something dark.
  const bool pale = colorMove && IsLight(colorMove->GetColor().Value());
  dot.Add<SpriteRenderer>(Sprite::Load("composition/dot"), pale ? Color::Hex(0x3C3B38) : kWhite)
      .SetSize(Vec2(size));
  AddMoveSign(dot, move, size * (colorMove && colorMove->Adjecent() ? 0.52f : 0.66f));
  TweenScale(dot, Vec3(1), 0.22f).From(0).SetEase(Ease::OutBack);
  return dot;
}

SceneObject& AddLineButton(const CompRGBLineMove& move, const CompRGBLineAction& action,
                           CompRGBPaintingView& view) {
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const Vec2 position = model.Centered(move.GetActionButtonLocalPos(action, view));
  const Vec3 scale = move.GetActionButtonScale(action, view);
  SceneObject& button = view.Object().AddChild("LineButton", {position, kButtonPosZ});
  button.SetLocalScale(scale);
  // The box lies in the button's scaled space, so the cell is divided by the scale. A cell 0.5
  // wide under a scale of 0.25 gives a box of 2, which is 0.5 again in the view. No part of the
  // scale may be zero.
  auto& box =
      button.Add<BoxCollider3D>(Vec3(model.CellWidth() / scale.x, model.CellHeight() / scale.y, 1));

  Vec3 dotPosition;
  if (move.IsHorizontal() && move.IsStartingEdge(action.lineStartGridPos, model)) {
    // Only the half on the painting can be touched, so that is where the dot goes.
    box.size.x /= 2;
    // Moves the halved box to the right of the origin: a width of 2 becomes 1 with its centre at
    // 0.5, spanning 0 to 1.
    box.center.x = box.size.x / 2;
    // Slightly less than the dot's half width, so only 0.08 of its size hangs over the edge.
    dotPosition.x = DotSize(view) * 0.42f;
  }
  SceneObject& unscaled = button.AddChild("Unscaled");
  // Cancels the button's scale, so the dot stays round and its size and offset count in the view's
  // units.
  unscaled.SetLocalScale(1.0f / scale);
  AddDot(unscaled, dotPosition, move, DotSize(view));
  return button;
}

SceneObject& AddColorButton(const CompRGBPuzzleMove& move, const CompRGBColorAction& action,
                            CompRGBPaintingView& view) {
  // The same index picks the plane in the model and its object in the view, so both lists must
  // keep the same order.
  const CompRGBPlane& plane = view.Controller()->PaintingModel().planes.at(action.planeIndex);
  SceneObject& button = view.Planes().at(action.planeIndex)->AddChild("ColorButton");
  button.Add<PolygonCollider2D>(plane.Outline());
  // Only the dot is kept upright. The collider has to turn with its plane, or taps would miss the
  // painted shape.
  KeepUpright(AddDot(button, {0, 0, kButtonPosZ}, move, DotSize(view)), view);
  return button;
}

}  // namespace

// The action must be of the same kind as the move: a line move with a colour action, or the
// reverse, throws std::bad_cast.
Button3D& CreateButton3D(const CompRGBPuzzleMove& move, ActionPtr puzzleAction,
                         CompRGBPaintingView& view) {
  const CompRGBLineMove* lineMove = AsLineMove(&move);
  SceneObject& object =
      lineMove
          ? AddLineButton(*lineMove, dynamic_cast<const CompRGBLineAction&>(*puzzleAction), view)
          : AddColorButton(move, dynamic_cast<const CompRGBColorAction&>(*puzzleAction), view);
  Button3D& button = object.Add<Button3D>();
  // The listener takes the action over and keeps it for as long as it is connected, so
  // puzzleAction must not be used after this line.
  button.AddListener(button, [&button, action = std::move(puzzleAction)] {
    action->actionOnExecute();
    // This is what limits the button to a single use.
    button.enabled = false;
  });
  return button;
}

LineRenderer& CreatePreviewLine(const CompRGBLineAction& puzzleAction, CompRGBPaintingView& view,
                                Vec2i direction) {
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  const Vec2i start = puzzleAction.lineStartGridPos;
  const Vec2i end = view.Controller()->CastLine(start, direction, false);
  LineRenderer& line = view.CreateStraightLine(model.Centered(model.GetLocalPosPoint(start)),
                                               model.Centered(model.GetLocalPosPoint(end)));
  // A copy, so that a change to this line's material does not show on other previews.
  line.SetMaterial(view.LinePreviewMaterial()->Copy());
  return line;
}

SpriteRenderer& AddMoveSign(SceneObject& parent, const CompRGBPuzzleMove& move, float size) {
  SceneObject& object = parent.AddChild("Sign");
  SpriteRenderer& sign = object.Add<SpriteRenderer>();
  sign.SetSize(Vec2(size));
  if (const CompRGBLineMove* line = AsLineMove(&move)) {
    sign.SetSprite(
        Sprite::Load(line->IsDouble() ? "composition/double_arrow" : "composition/arrow"));
    // One sprite serves both directions: it lies as drawn for a horizontal line and turns a
    // quarter clockwise for a vertical one.
    object.SetLocalEuler({0, 0, line->IsHorizontal() ? 0 : -90});
  } else if (const CompRGBColorMove* color = AsColorMove(&move)) {
    sign.SetSprite(Sprite::Load(color->Adjecent() ? "composition/around" : "composition/drop"));
    // Only the signs of colour moves are tinted. An arrow keeps the renderer's own colour.
    sign.SetColor(color->GetColor().Value());
  }
  return sign;
}

}  // namespace vlmr::CompositionRedBlueYellow
