/*
 * Shows and hides a panel through its canvas. Any call of Enable, for showing or hiding, marks the
 * panel as registered, and Register hides only a panel without that mark.
 */
#include "core/widgets/canvas_display_object.h"

#include "core/helpers/hv_transform_extensions.h"
#include "engine/ui/canvas.h"

namespace vlmr {

Canvas& CanvasDisplayObject::GetCanvas() const { return Object().GetOrAdd<Canvas>(); }

void CanvasDisplayObject::Enable(bool enable) {
  if (enable) Object().SetActive(true);
  _registered = true;
  // A call that changes nothing ends here, so children that were switched by other code in the
  // meantime keep their state.
  if (GetCanvas().IsEnabled() == enable) return;

  GetCanvas().SetEnabled(enable);
  HVTransformExtensions::ExecuteForAllChildren(Object(), [enable](SceneObject& child) {
    if (!child.Get<RectTransform>()) child.SetActive(enable);
  });
  (enable ? onEnable : onDisable).Emit();
}

void CanvasDisplayObject::Register() {
  if (!_registered) Disable();
}

}  // namespace vlmr
