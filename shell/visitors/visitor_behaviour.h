// A visitor who walks along the wall from one uncovered painting to the next, and stops to look or
// to think. Its object also has a renderer, an Animator and a ProceduralSpriteAnimation. Lengths
// are in its parent's units, so that it walks alike at every size of the screen.
#pragma once

#include "core/animation/flip_books.h"
#include "core/variables/variable.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace vlmr {

enum class VisitorState { Walking, Thinking, Looking };

class VisitorBehaviour final : public Component {
 public:
  // Saturation runs through its range with the gallery's progress; brightness is drawn from its.
  VisitorBehaviour(Vector2Variable& minMaxSaturation, Vector2Variable& minMaxBrightness)
      : _minMaxSaturation(minMaxSaturation), _minMaxBrightness(minMaxBrightness) {}

  VisitorState State() const { return _state; }
  int TargetPaintingIndex() const { return _targetPaintingIndex; }
  // Otherwise its first walk leads to the start of the wall.
  void StartFromNearestPainting();
  void SetState(VisitorState newState);
  void OnPaintingReached();
  void OnXPosUpdate(float newX);
  // The last child of the container before the first covered painting; -1 when there is none.
  int GetMaxUncoveredPaintingIndex() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override { SetState(VisitorState::Walking); }
  void Update() override;

  Vec2 ThinkingTimeMinMax{2.5f, 6};  // Seconds.
  Vec2 LookingTimeMinMax{3, 7};
  float MoveSpeed = 0;  // Per second. Without any, the visitor stays where it is.
  float MoveSpeedToAnimationSpeedMultiplier = 1;
  float MaxPosOffsetFromPaintingEdge = 40;
  Handle<SceneObject> PaintingContainer;  // Without one, it roams the width of its canvas.
  bool WalkingRight = true;
  bool StandingRight = true;

 private:
  void Pause(int spriteList, Vec2 secondsMinMax);
  void Walk();
  void StartWalkCycle();
  std::optional<int> PickNextPainting() const;
  float PickPlaceAt(SceneObject& painting);
  void Dye();

  Handle<Vector2Variable> _minMaxSaturation;
  Handle<Vector2Variable> _minMaxBrightness;
  Handle<Animator> _animator;
  Handle<ProceduralSpriteAnimation> _proceduralAnimator;
  VisitorState _state = VisitorState::Walking;
  float _stateTimer = 0;  // Seconds left in a pause.
  int _targetPaintingIndex = -1;
  Tween _activeTween;
};

// The width of the outermost canvas that the object is on; 0 without one.
float CanvasWidth(const SceneObject& object);

}  // namespace vlmr
