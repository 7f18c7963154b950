/*
 * Simulates a rope in FixedUpdate and copies its points to a line in Update. A fixed step turns
 * the hand, moves the points by their last displacement and gravity, and then repeats the
 * constraints that pin the ends and restore the spacing.
 */
#include "shell/title/arm.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void Arm::OnFirstFrame() {
  if (_camRef) _cam = _camRef->cam;
  Vec2 point = HandBase->Position();
  // At least two points, because MoveHand and ApplyConstraints use the first two without asking.
  for (int i = 0; i < std::max(nrOfSegments, 2); ++i) {
    _ropeSegments.push_back({point, point});
    point.y -= ropeSegLen;
  }
}

void Arm::FixedUpdate() {
  if (Hand) MoveHand();
  for (std::size_t i = 1; i < _ropeSegments.size(); ++i) {
    RopeSegment& segment = _ropeSegments[i];
    // Velocity is not stored: it is the way covered since the last step, corrections by the
    // constraints included.
    const Vec2 velocity = segment.posNow - segment.posOld;
    segment.posOld = segment.posNow;
    segment.posNow += velocity + gravity * Clock::kFixedStep;
  }
  // Correcting one pair disturbs its neighbour, so the passes are repeated to bring all distances
  // closer to ropeSegLen.
  for (int i = 0; i < constraintSimulationIterations; ++i) ApplyConstraints();
}

void Arm::Update() {
  const Input& input = TheInput();
  _pointerSeen = _pointerSeen || input.IsMousePresent() || !input.Touches().empty();
  _lineRenderer->points.clear();
  for (const RopeSegment& segment : _ropeSegments) {
    _lineRenderer->points.emplace_back(segment.posNow, Object().Position().z);
  }
}

void Arm::MoveHand() {
  if (_pointerSeen) {
    Hand->SetPosition(_cam->ScreenToPlane(TheInput().PointerPosition(), Object().Position().z));
  }
  const Vec2 direction = _ropeSegments[0].posNow - _ropeSegments[1].posNow;
  Hand->SetRotation(AngleAxis(std::atan2(direction.y, direction.x) * kRadToDeg, {0, 0, 1}));
}

void Arm::ApplyConstraints() {
  _ropeSegments[0].posNow = HandBase->Position();
  _ropeSegments[1].posNow = HandBase2->Position();
  if (Shoulder) _ropeSegments.back().posNow = Shoulder->Position();

  for (std::size_t i = 0; i + 1 < _ropeSegments.size(); ++i) {
    Vec2& near = _ropeSegments[i].posNow;
    Vec2& far = _ropeSegments[i + 1].posNow;
    const Vec2 correction = Normalized(near - far) * (Distance(near, far) - ropeSegLen);
    // At a length of 0.25, points 0.35 apart are 0.1 too far, and each moves 0.05. In the first
    // pair the pinned point stays and the other moves the full 0.1.
    const float nearShare = i == 0 ? 0 : 0.5f;
    near -= correction * nearShare;
    far += correction * (1 - nearShare);
  }
}

}  // namespace vlmr
