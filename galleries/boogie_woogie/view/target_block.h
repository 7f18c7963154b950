// The hollow square in which a cube has to come to rest.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/task.h"

namespace vlmr::ZeduzeDuraru {

class TargetBlock final : public Component {
 public:
  void SetColor(Color color);
  void SetSize(Vec2 size);
  // Takes the blank out of its middle, so that the cell's colour shows.
  void ShowFilled();
  Task<> PlayFilledAnimation();

  AnimationClip OnFilledAnimation;
  Handle<SpriteRenderer> Border;
  Handle<SpriteRenderer> InnerBorder;                // The blank.
  Handle<SpriteRenderer> MiddleBorder, OuterBorder;  // Ripples, unseen until it is filled.
};

}  // namespace vlmr::ZeduzeDuraru
