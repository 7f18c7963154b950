#include "engine/ui/canvas_group.h"

#include "engine/ui/rect_transform.h"

namespace vlmr {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const auto* group = object.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

std::optional<Rect> Mask::DrawClip() const { return RectOf(*this).LocalRect(); }

// Drawing must not be what adds the rectangle.
void Mask::OnCreate() { RectOf(*this); }

}  // namespace vlmr
