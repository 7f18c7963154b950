/*
 * Switches an indicator object on and off with the pointer, along with a sound or a text colour.
 */
#include "core/buttons/hover_widgets.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

void ShowGraphicOnHover::ShowGraphic(bool show) {
  objectToShowOnHoverOrClick->SetActive(show);
  // Hiding does not stop the sound, and a click after the entry starts it again.
  if (show) _soundEvent->Start();
}

MCButton::MCButton(SceneObject& arrowIndicator, Renderer& buttonText)
    : _arrowIndicator(arrowIndicator), _buttonText(buttonText) {}

void MCButton::SetSelected(bool selected) {
  _arrowIndicator->SetActive(selected);
  _buttonText->SetColor(selected ? selectedTextColor : deselectedTextColor);
}

}  // namespace vlmr
