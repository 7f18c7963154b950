// The bare canvas behind a painting, with its shadow: a square or a lozenge, 5 units across.
#pragma once

#include "engine/scene/scene_object.h"

namespace vlmr::CompositionRedBlueYellow {

inline constexpr float kCanvasSide = 5;
inline constexpr float kSquareRootOfTwo = 1.4142135f;

class CompRGBPaintingBackground final : public Component {
 public:
  // Builds both canvases below the object.
  explicit CompRGBPaintingBackground(SceneObject& object);

  void ActivateSquareBg() { Activate(false); }
  void ActivateLozangeBg() { Activate(true); }
  // Makes the shadow fall downwards again, after the painting was turned or mirrored.
  void StraightenShadow() const;

  void OnCreate() override { Activate(_lozangeBg->IsActiveSelf()); }

  Handle<SceneObject> orrisfoldColliderEventTrigger;  // Optional; it takes the canvas's shape.

 private:
  void Activate(bool lozenge);

  Handle<SceneObject> _squareBg, _lozangeBg;
};

}  // namespace vlmr::CompositionRedBlueYellow
