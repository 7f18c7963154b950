// The parts of a popup that PopupService fills in. It sits on the popup's root, with a CanvasGroup.
#pragma once

#include "engine/scene/template.h"

namespace vlmr {

class Button;
class Text;

class MessageBox final : public Component {
 public:
  Handle<Text> messageText, yesText, noText;
  Handle<Button> yesButton, noButton;
};

// In the museum's style: a card on a canvas of its own, with "YesButton" and perhaps "NoButton".
Template<MessageBox> MessageBoxTemplate(bool withNoButton);

}  // namespace vlmr
