// Small widgets that change their look under the pointer.
#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/base/color.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace vlmr {

class Renderer;

// Shows an object, with a sound, from the pointer's entry or click until its exit.
class ShowGraphicOnHover : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerClickHandler {
 public:
  Handle<SceneObject> objectToShowOnHoverOrClick;
  std::string soundEventOnHover;

  void ShowGraphic(bool show);

  void OnFirstFrame() override { _soundEvent.Load(soundEventOnHover); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { ShowGraphic(true); }
  void OnPointerClick(const PointerEvent& /*event*/) override { ShowGraphic(true); }
  void OnPointerExit(const PointerEvent& /*event*/) override { ShowGraphic(false); }

 private:
  OwnedSound _soundEvent;
};

// One answer of a multiple choice: under the pointer it shows an arrow and recolours its text.
class MCButton : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  MCButton(SceneObject& arrowIndicator, Renderer& buttonText);

  Color selectedTextColor = palette::kRed;
  Color deselectedTextColor = palette::kInk;

  void SetSelected(bool selected);

  void OnEnable() override { SetSelected(false); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { SetSelected(true); }
  void OnPointerExit(const PointerEvent& /*event*/) override { SetSelected(false); }

 private:
  Handle<SceneObject> _arrowIndicator;
  Handle<Renderer> _buttonText;
};

}  // namespace vlmr
