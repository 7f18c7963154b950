/*
 * Gives an object a button that changes only the scale of its face and leaves colour alone, and
 * ties the click sound to that button's own click signal.
 */
#include "shell/menus/pressable.h"

#include "engine/audio/sound.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

ButtonHVBetter2D& MakePressable(SceneObject& object, SceneObject& face) {
  auto& button = object.Add<ButtonHVBetter2D>();
  button.applyColor = false;
  button.applyScale = true;
  button.scaleTarget = face;
  button.selectedScale = Vec3(1.02f);
  button.pressedScale = Vec3(0.96f);
  button.scaleDuration = 0.2f;
  button.onClick.Connect(button, [] { PlayOneShot("event:/Sound Design/Main & UI/Button"); });
  return button;
}

}  // namespace vlmr
