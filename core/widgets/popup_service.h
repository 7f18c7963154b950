// Shows a message with one or two buttons. Each request gets a popup of its own, which any of its
// buttons fades out and destroys.
//
//   PopupService::Instance()->ShowPopup(PopupService::PopupType::OneButton, true, "Saved.",
//   "Good");
#pragma once

#include <functional>
#include <string>

#include "core/singletons/scene_singleton.h"
#include "core/widgets/message_box.h"

namespace vlmr {

class PopupService final : public SceneSingleton<PopupService> {
 public:
  enum class PopupType { OneButton, TwoButton };
  using Action = std::function<void()>;

  Template<MessageBox> messageAndBtnPopup = MessageBoxTemplate(false);
  Template<MessageBox> messageAnd2BtnPopup = MessageBoxTemplate(true);
  float popupFadeInTime = 0.3f;  // Seconds.
  float popupFadeOutTime = 0.2f;
  Handle<MessageBox> activePopup;  // The one shown last, until it has faded out.

  // While there is an active popup, a new one covers it with `overwrite` and is dropped without.
  void ShowPopup(PopupType type, bool overwrite, std::string_view message, std::string_view btn1Txt,
                 std::string_view btn2Txt = {}, Action btn1Action = {}, Action btn2Action = {});
  void FadeIn(const MessageBox& newPopup) const;
  void HidePopup(const MessageBox& popupToHide) const;

 private:
  void Wire(Button& button, const MessageBox& popup, Action action);
};

// For a scene's buttons and events: each shows its terms in the current language.
class ShowOneButtonPopupHelper final : public Component {
 public:
  std::string messageLocaTerm, btnLocaTerm;
  PopupService::Action btnAction;

  void ShowOneButtonPopup() const;
};

class ShowTwoButtonPopupHelper final : public Component {
 public:
  std::string messageLocaTerm, btn1LocaTerm, btn2LocaTerm;
  Signal<> btn1Action, btn2Action;

  void ShowTwoButtonPopup();
};

}  // namespace vlmr
