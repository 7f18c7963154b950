// A drawn arm whose hand follows the pointer: a rope of points, moved by position (Verlet)
// integration and drawn as a line.
#pragma once

#include <vector>

#include "core/cameras/camera_ref.h"
#include "engine/render/line_renderer.h"

namespace vlmr {

class Arm final : public Component {
 public:
  // The camera of the reference, when there is one, replaces the other on the first frame.
  Arm(LineRenderer& lineRenderer, Camera* cam, CameraRef* camRef = nullptr)
      : _lineRenderer(lineRenderer), _cam(cam), _camRef(camRef) {}

  void OnFirstFrame() override;
  void FixedUpdate() override;
  void Update() override;

  float ropeSegLen = 0.25f;
  int nrOfSegments = 35;
  int constraintSimulationIterations = 50;
  Vec2 gravity{0, -1.5f};
  Handle<SceneObject> Hand;  // Optional. It keeps its place until a pointer has been seen.
  Handle<SceneObject> HandBase, HandBase2;  // They pin the first two points.
  Handle<SceneObject> Shoulder;             // Optional. It pins the last point.

 private:
  struct RopeSegment {
    Vec2 posNow, posOld;
  };

  void MoveHand();
  void ApplyConstraints();

  Handle<LineRenderer> _lineRenderer;
  Handle<Camera> _cam;
  Handle<CameraRef> _camRef;
  std::vector<RopeSegment> _ropeSegments;
  bool _pointerSeen = false;  // Before the first mouse move or touch there is no place to follow.
};

}  // namespace vlmr
