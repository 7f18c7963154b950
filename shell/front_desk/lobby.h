// The lobby's furniture and where it stands. It has one arrangement for wide windows and one for
// tall ones, and in a wide one the desk steps back to make room for the picker.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Animator;
class DialogueUI;
class RoomBackdrop;

// On a canvas, which it fills.
class Lobby final : public Component {
 public:
  // Gives the presenter its speech bubble and its buttons, "Option0" to "Option2".
  void Furnish(DialogueUI& presenter);
  void MakeRoomForPicker(bool shown);
  // How many options stand in full view below the bubble while the picker is in view.
  int OptionsBesidePicker() const;

  // Besides a figure's states it has "Think" and "Present".
  Animator& Receptionist() const { return *_receptionist; }
  // The strip of wall for the picker; inactive at first.
  SceneObject& PickerArea() const { return *_pickerArea; }

  void OnFirstFrame() override;

 private:
  void Arrange();

  Handle<RoomBackdrop> _room;
  Handle<Animator> _receptionist;
  Handle<SceneObject> _stage, _desk, _painting, _bubble, _options, _pickerArea;
  float _picking = 0;  // 0 while they talk, 1 with the picker in view.
  Tween _change;
};

}  // namespace vlmr
