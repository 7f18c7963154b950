// The weather over a painting. It is a child of the painting, and covers its usual size.
#pragma once

#include "core/effects/renderer_group.h"
#include "engine/animation/tween.h"

namespace vlmr::ZeduzeDuraru {

// Slanting streaks that fall through an area around its object.
class Rain final : public Renderer {
 public:
  Rain(Vec2 area, int drops) : size(area), _drops(drops) {}

  Bounds LocalBounds() const override { return {Vec3(-size / 2.0f, 0), Vec3(size / 2.0f, 0)}; }
  void Draw(DrawList& list) override;

  Vec2 size;

 private:
  int _drops;
};

class BWSpecialEffects final : public Component {
 public:
  // Each overlay eases in or out.
  void Setup(bool isRaining, bool isNight);
  // Hides both at once, and leaves their alpha as it is.
  void Disable();

  void OnCreate() override;

  float rainTweenInOutDuration = 1.5f;  // Seconds.
  float nightTweenInOutDuration = 1.5f;

 private:
  Handle<RendererGroup> _rainOverlay, _nightOverlay;
};

}  // namespace vlmr::ZeduzeDuraru
