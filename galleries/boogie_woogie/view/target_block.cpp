/*
 * Keeps the sprites of a target alike in size, and plays its clip through a component added on
 * first use.
 */
#include "galleries/boogie_woogie/view/target_block.h"

#include "core/animation/play_single_animation.h"
#include "engine/scene/scene_object.h"

namespace vlmr::ZeduzeDuraru {

void TargetBlock::SetColor(Color color) {
  // InnerBorder is left out, so that the blank keeps its own colour.
  Border->SetColor(color);
  for (const auto& ripple : {MiddleBorder, OuterBorder}) ripple->SetColor(color.WithAlpha(0));
}

void TargetBlock::SetSize(Vec2 size) {
  for (const auto& part : {Border, InnerBorder, MiddleBorder, OuterBorder}) part->SetSize(size);
}

void TargetBlock::ShowFilled() { InnerBorder->SetEnabled(false); }

Task<> TargetBlock::PlayFilledAnimation() {
  return Object().GetOrAdd<PlaySingleAnimation>().PlayAnimation(OnFilledAnimation);
}

}  // namespace vlmr::ZeduzeDuraru
