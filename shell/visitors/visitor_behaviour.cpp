/*
 * Runs a small state machine. A walk is a linear tween of the local x position whose completion
 * leads to a pause, and a pause is a countdown in Update whose end asks for the next walk. State
 * changes go through SetState, which kills the running tween first. The Animator and the sprite
 * lists take turns, one for walking and the other for pauses. The target index carries over from
 * walk to walk, so the next choice starts from the painting chosen last.
 */
#include "shell/visitors/visitor_behaviour.h"

#include "core/helpers/hv_random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/game/game_manager.h"
#include "shell/look/figure.h"
#include "shell/menus/painting_local_data.h"

namespace vlmr {
namespace {

constexpr int kLookingSprites = 0;
constexpr int kThinkingSprites = 1;
constexpr int kMaxTries = 10;

float Draw(Vec2 minMax) { return HVRandom::RangeMinMax(DecorationRandom(), minMax); }
bool Toss() { return DecorationRandom().Int(0, 2) == 0; }

// A child without painting data or without a cover counts as uncovered.
bool IsCovered(const SceneObject& child) {
  const auto* painting = child.Get<PaintingLocalData>();
  return painting && painting->Cover && painting->Cover->IsActiveSelf();
}

}  // namespace

float CanvasWidth(const SceneObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas ? RectOf(*canvas).Width() : 0;
}

void VisitorBehaviour::OnCreate() {
  _animator = Object().Get<Animator>();
  _proceduralAnimator = Object().Get<ProceduralSpriteAnimation>();
}

void VisitorBehaviour::OnEnable() {
  if (_state == VisitorState::Walking) StartWalkCycle();
  Dye();
}

void VisitorBehaviour::Dye() {
  const IGame* gallery = GameManager::Instance()->ActiveMiniGame();
  if (!gallery) return;
  const int levels = gallery->NrOfLevels();
  // The cast avoids an integer division: index 3 of 12 levels gives 0.25, which a saturation range
  // of 0.25 to 0.85 turns into 0.4.
  const float progress = levels > 0 ? gallery->GetUnlockedLevelIndex() / float(levels) : 0;
  const Vec2 saturation = _minMaxSaturation->Value();
  Material& material = Object().Get<Renderer>()->OwnMaterial();
  material.SetFloat("_Saturation", Lerp(saturation.x, saturation.y, progress));
  material.SetFloat("_Brightness", Draw(_minMaxBrightness->Value()));
}

void VisitorBehaviour::Update() {
  if (_state != VisitorState::Walking) {
    // The clamp lets the test for 0 succeed when a frame overshoots: 0.01 left and a delta of 0.02
    // give 0.
    _stateTimer = std::max(_stateTimer - Time().Delta(), 0.0f);
    if (_stateTimer == 0) SetState(VisitorState::Walking);
  }
  const bool facesRight = _state == VisitorState::Walking ? WalkingRight : StandingRight;
  Object().SetLocalEuler({0, facesRight ? 0 : 180, 0});
}

void VisitorBehaviour::StartFromNearestPainting() {
  const float x = Object().Position().x;
  const int last = GetMaxUncoveredPaintingIndex();
  // Relies on children that run from left to right. With centers at 100, 300 and 500, a visitor at
  // 350 ends on index 1. Without a container last is -1, so the loop never reaches the child
  // access.
  while (_targetPaintingIndex < last &&
         RectOf(PaintingContainer->Child(_targetPaintingIndex + 1)).WorldCenter().x < x) {
    ++_targetPaintingIndex;
  }
}

void VisitorBehaviour::SetState(VisitorState newState) {
  _activeTween.Kill();
  _state = newState;
  switch (newState) {
    case VisitorState::Looking: Pause(kLookingSprites, LookingTimeMinMax); break;
    case VisitorState::Thinking: Pause(kThinkingSprites, ThinkingTimeMinMax); break;
    // Walk comes back into SetState with a pause when there is nowhere to go, so the state may no
    // longer be Walking afterwards.
    case VisitorState::Walking: Walk(); break;
  }
}

void VisitorBehaviour::OnPaintingReached() {
  SetState(Toss() ? VisitorState::Looking : VisitorState::Thinking);
}

void VisitorBehaviour::OnXPosUpdate(float newX) {
  const Vec3 position = Object().LocalPosition();
  Object().SetLocalPosition({newX, position.y, position.z});
}

int VisitorBehaviour::GetMaxUncoveredPaintingIndex() const {
  if (!PaintingContainer) return -1;
  int index = 0;
  while (index < PaintingContainer->ChildCount() && !IsCovered(PaintingContainer->Child(index))) {
    ++index;
  }
  return index - 1;
}

void VisitorBehaviour::Pause(int spriteList, Vec2 secondsMinMax) {
  _animator->SetEnabled(false);
  if (Figure* figure = Object().Get<Figure>()) {
    figure->EaseTo({.nod = spriteList == kLookingSprites ? 14.0f : -4.0f});
  }
  _proceduralAnimator->ListIndex = spriteList;
  _proceduralAnimator->SetEnabled(true);
  _stateTimer = Draw(secondsMinMax);
}

void VisitorBehaviour::StartWalkCycle() {
  _proceduralAnimator->SetEnabled(false);
  _animator->SetEnabled(true);
  _animator->SetTrigger("Walk");
  _animator->SetFloat(kSpeedParameter, MoveSpeedToAnimationSpeedMultiplier * MoveSpeed);
  _animator->SetFloat(kCycleOffsetParameter, Draw({0, 1}));
}

void VisitorBehaviour::Walk() {
  const std::optional<int> next = PickNextPainting();
  // The speed is tested because it divides the distance below. Without a container no painting is
  // ever found, which here means roaming and not a pause.
  if (MoveSpeed <= 0 || (PaintingContainer && !next)) return OnPaintingReached();

  StartWalkCycle();
  if (next) _targetPaintingIndex = *next;
  const float from = Object().LocalPosition().x;
  const float to =
      next ? PickPlaceAt(PaintingContainer->Child(*next)) : Draw({0, CanvasWidth(Object())});
  WalkingRight = from < to;
  _activeTween = TweenValue(*this, from, to, std::abs(to - from) / MoveSpeed,
                            [this](float x) { OnXPosUpdate(x); })
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { OnPaintingReached(); });
}

std::optional<int> VisitorBehaviour::PickNextPainting() const {
  const int last = GetMaxUncoveredPaintingIndex();
  int index = _targetPaintingIndex;
  // Each try steps on from the last one, even from an index out of range. With last at 4, a target
  // of 0 leads to 1 or 2 at first, 2 to 1 or 3, and 4 to 3 or 2. With a single painting that is
  // already the target, all tries fail.
  for (int tries = 0; tries < kMaxTries; ++tries) {
    if (index <= 0) {
      index += Toss() ? 1 : 2;
    } else if (index < last) {
      index += Toss() ? 1 : -1;
    } else {
      index -= Toss() ? 1 : 2;
    }
    if (index >= 0 && index <= last && index != _targetPaintingIndex) return index;
  }
  return std::nullopt;
}

float VisitorBehaviour::PickPlaceAt(SceneObject& painting) {
  const RectTransform& rect = RectOf(painting);
  const float reach = MaxPosOffsetFromPaintingEdge + rect.Width() / 2;
  const float offset = Draw({-reach, reach});
  // Left of the center it faces right, and the other way round, so it stands turned toward the
  // painting.
  StandingRight = offset < 0;
  return Object().Parent()->ToLocal(rect.WorldCenter()).x + offset;
}

}  // namespace vlmr
