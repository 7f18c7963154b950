// The one popup of a scene. Requests go through GameManager::ShowPopup; all texts come translated.
// A button first closes the popup and then runs its action.
#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Button;
class Text;
class TextField;

class Popup final : public Component {
 public:
  using Action = std::function<void()>;
  using InputAction = std::function<void(const std::string&)>;

  // No longer while it fades out.
  bool IsOpen() const;

  void SetupAndShowOneButton(const std::string& message, const std::string& btn1Txt,
                             Action btn1Action);
  void SetupAndShowTwoButton(const std::string& message, const std::string& btn1Txt,
                             const std::string& btn2Txt, Action btn1Action, Action btn2Action);
  // A text is sent by Enter or the submit button, and never when empty. The popup stays open.
  void SetupAndShowOneButtonWithInputField(const std::string& message, const std::string& btn1Txt,
                                           Action btn1Action, const std::string& inputfieldStubtext,
                                           InputAction inputFieldaction);
  // Insists on a text. The field starts with a suggestion, for those who have no keyboard.
  void SetupAndShowInputFieldWithoutButton(const std::string& message,
                                           const std::string& submitInputTxt,
                                           InputAction inputFieldaction,
                                           const std::string& inputFieldEmptyMsg);

  Handle<Text> Message;
  Handle<SceneObject> InputParent;
  Handle<TextField> InputFieldComp;
  Handle<Button> SubmitInput, YesBtn, NoBtn;
  Handle<Text> SubmitTxt, YesBtnTxt, NoBtnText;
  Signal<> OnPopupShow, OnPopupHide;

 private:
  void Begin(const std::string& message);
  void Offer(Button& button, Text& label, const std::string& text, Action action);
  void Ask(const std::string& submitText, const std::string& suggestion, int characterLimit);
};

// A closed popup that covers the canvas. Its controls are "YesButton", "NoButton", "SubmitButton"
// and "InputField", below "Popup".
Popup& AddPopup(SceneObject& canvas);

}  // namespace vlmr
