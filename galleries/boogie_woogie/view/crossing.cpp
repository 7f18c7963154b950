/*
 * Shows one crossing and animates it together with the head of the snake that reaches it.
 * UpdateState is the centre: it stores the kind and derives the background material, the emblem
 * and the guidance colours from it, so both the first setup and a flip go through it. The
 * animations add to the current angle and scale, and come in pairs that cancel out, except where
 * the head really turns. Those for the head are returned as tweens for the caller to follow.
 */
#include "galleries/boogie_woogie/view/crossing.h"

#include "engine/animation/tweens.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "shell/look/contrast.h"

namespace vlmr::ZeduzeDuraru {

using enum TileState;

namespace {

float CrossingSeconds() { return BWVisualSettings::Instance().waitAtCrossingDuration; }

Tween TurnBy(SceneObject& object, float degrees, float seconds) {
  return TweenLocalEuler(object, {0, 0, degrees}, seconds).Relative();
}

// Whatever is not a turn, a bounce or a tunnel falls through to the victory emblem.
const char* EmblemOf(TileState kind) {
  if (IsState(kind, kTurns)) return "turn";
  if (kind == BounceBlock) return "bounce";
  return kind == Tunnel ? "tunnel" : "victory";
}

}  // namespace

float TurnAngle(Direction prevDir, Direction newDir) {
  const Vec2 from = BWDirectionHelpers::StepOf(prevDir), to = BWDirectionHelpers::StepOf(newDir);
  // From step (1, 0) to step (0, 1) the cross product is 1, which gives 90; the reverse order
  // gives -90. Opposite steps have a cross product of 0, just like equal ones, so the dot product
  // has to pick out the half turn first.
  return Dot(from, to) < 0 ? 180 : Cross(from, to) * 90;
}

// Both halves are relative, so the object ends at its starting scale only if `back` equals
// `amount`. A scale of 0.8 with 0.2 for both rises to 1.0 and returns to 0.8.
Tween Swell(SceneObject& object, Vec3 amount, Vec3 back, float seconds) {
  return TweenSequence(object)
      .Append(TweenScale(object, amount, seconds / 2).Relative().SetEase(Ease::OutSine))
      .Append(TweenScale(object, -back, seconds / 2).Relative().SetEase(Ease::InSine));
}

void Crossing::InitCrossing(TileState crossingState, Palette detailsTileColors) {
  // The palette has to be in place first, since UpdateState reads colours from it.
  _tileColors = std::move(detailsTileColors);
  UpdateState(crossingState);
}

void Crossing::UpdateState(TileState crossingState) {
  _crossingState = crossingState;
  Tint(crossingState);
  Emblem->SetSprite(BoardSprite(EmblemOf(crossingState)));
  // Both turns share one sprite, and the clockwise one is its mirror image.
  Emblem->flipX = crossingState == ClockWiseBlock;
  // A tunnel's mouth has colours of its own.
  Emblem->SetColor(crossingState == Tunnel ? kWhite : InkOn(_tileColors->ColorOf(crossingState)));
  InitGuidance();
}

void Crossing::Tint(TileState color) {
  Background->SetMaterial(materials->GetCrossingMaterial(color, *_tileColors));
}

void Crossing::InitGuidance() {
  if (IsNotState(_crossingState, kTurns)) return;
  for (const auto& overlay : DirectionGuidanceOverlays) {
    overlay->SetColor(_tileColors->PlayerColor);
    overlay->flipX = _crossingState == ClockWiseBlock;
  }
}

void Crossing::ShowGuidance(bool show) {
  for (const auto& overlay : DirectionGuidanceOverlays) {
    // A request to show is dropped for other kinds, while a request to hide goes through for all
    // of them.
    overlay->Object().SetActive(show && IsState(_crossingState, kTurns));
  }
}

void Crossing::FlipCrossing() {
  // An earlier flip is brought to its end first, so that two sequences never tilt the same face.
  _flip.Complete();
  SceneObject& face = Background->Object();
  const float half = CrossingSeconds() / 2;
  const Vec3 growth = Object().LocalScale() / 4.0f;
  // The second quarter turn starts from the far side, so that the emblem ends the right way up.
  const auto tilt = [&face](float degrees) { face.SetLocalEuler({degrees, 0, 0}); };
  // The state changes between the two quarter turns, when the face is edge-on and the swap cannot
  // be seen. Until then CrossingState still gives the old kind. The swell is inserted at time 0
  // and lasts as long as both halves together.
  _flip = TweenSequence(*this)
              .Append(TweenValue(face, 0, 90, half, tilt).SetEase(Ease::InSine))
              .AppendCallback([this] { UpdateState(FlipState(_crossingState)); })
              .Append(TweenValue(face, -90, 0, half, tilt).SetEase(Ease::OutSine))
              .Insert(0, Swell(face, growth, growth, 2 * half));
}

Tween Crossing::Pulse() {
  const Vec3 growth = Object().LocalScale() / 4.0f;
  return Swell(Object(), growth, growth, CrossingSeconds());
}

Tween Crossing::PlayCrossingAnimation(Direction prevDir, Direction newDir, SceneObject& snakeHead,
                                      TileState state) {
  const float seconds = CrossingSeconds();
  if (prevDir != newDir) {
    const Vec3 growth = Object().LocalScale() / 4.0f;
    // Runs on the crossing by itself and is not part of the returned tween, but takes the same
    // time as the head's turn.
    Pulse();
    return TweenSequence(snakeHead)
        .Append(TurnBy(snakeHead, TurnAngle(prevDir, newDir), seconds).SetEase(Ease::OutSine))
        .Join(Swell(snakeHead, growth, growth, seconds));
  }
  // Going straight over anything but a turn has no animation, and the caller gets an empty tween.
  // The glance below takes twice the usual time, as each of its two turns lasts the full duration.
  if (IsNotState(state, kTurns)) return {};
  // Its way is barred: the head looks down it, and goes straight on.
  const float glance = state == ClockWiseBlock ? -90 : 90;
  return TweenSequence(snakeHead)
      .Append(TurnBy(snakeHead, glance, seconds))
      .Append(TurnBy(snakeHead, -glance, seconds))
      .SetEase(Ease::InOutSine);
}

void VictoryObstacle::InitVictory(Vec2 size, Palette colorPalette) {
  InitCrossing(Victory, std::move(colorPalette));
  Background->SetSize(size);
  Emblem->SetSize(size);
}

Tween VictoryObstacle::PlayCrossingAnimation(Direction, Direction, SceneObject& snakeHead,
                                             TileState) {
  const float half = CrossingSeconds() / 2;
  // The head shrinks to 0.7 of its scale while it turns by -45 degrees, then undoes both.
  const Vec3 squeeze = snakeHead.LocalScale() * 0.3f;
  return TweenSequence(snakeHead)
      .Append(TurnBy(snakeHead, -45, half))
      .Join(TweenScale(snakeHead, -squeeze, half).Relative().SetEase(Ease::OutCubic))
      .Append(TurnBy(snakeHead, 45, half))
      .Join(TweenScale(snakeHead, squeeze, half).Relative().SetEase(Ease::InCubic))
      .SetEase(Ease::InCubic);
}

}  // namespace vlmr::ZeduzeDuraru
