/*
 * Creates popups from two templates, fills in their texts, and ties their buttons to the caller's
 * actions and to their own removal. ShowPopup fades the new popup in and remembers it in
 * activePopup; a click runs HidePopup, which fades it out and destroys it. The two helper
 * components translate their terms and call ShowPopup with overwrite set.
 */
#include "core/widgets/popup_service.h"

#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/localisation/localization.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace vlmr {
namespace {

CanvasGroup& GroupOf(const MessageBox& popup) { return popup.Object().GetOrAdd<CanvasGroup>(); }

// The popup may outlive whoever asked for it.
PopupService::Action Emitter(Handle<Signal<>> signal) {
  // Holds a handle, not a reference, so that a click after the signal's owner has gone does
  // nothing.
  return [signal] {
    if (signal) signal->Emit();
  };
}

}  // namespace

void PopupService::ShowPopup(PopupType type, bool overwrite, std::string_view message,
                             std::string_view btn1Txt, std::string_view btn2Txt, Action btn1Action,
                             Action btn2Action) {
  if (!overwrite && activePopup) return;
  const bool twoButtons = type == PopupType::TwoButton;
  // Rejects a value outside the enum before anything is instantiated, so no half-filled popup
  // appears.
  if (!twoButtons && type != PopupType::OneButton) {
    return LogError("[PopupService:ShowPopup] Add popuptype to ShowPop ");
  }
  MessageBox& popup = (twoButtons ? messageAnd2BtnPopup : messageAndBtnPopup).Instantiate();
  popup.messageText->SetText(message);
  popup.yesText->SetText(btn1Txt);
  Wire(*popup.yesButton, popup, std::move(btn1Action));
  if (twoButtons) {
    popup.noText->SetText(btn2Txt);
    Wire(*popup.noButton, popup, std::move(btn2Action));
  }
  FadeIn(popup);
  // Replaces the handle only; an earlier popup stays beneath the new one and still needs its own
  // answer.
  activePopup = popup;
}

void PopupService::Wire(Button& button, const MessageBox& popup, Action action) {
  // The popup is named as the listener for the caller's action, and the service for the hiding. An
  // empty action is not connected, so such a button merely closes the popup.
  if (action) button.clicked.Connect(popup, std::move(action));
  button.clicked.Connect(*this, [this, &popup] { HidePopup(popup); });
}

void PopupService::FadeIn(const MessageBox& newPopup) const {
  TweenAlpha(GroupOf(newPopup), 1, popupFadeInTime).From(0);
}

void PopupService::HidePopup(const MessageBox& popupToHide) const {
  CanvasGroup& group = GroupOf(popupToHide);
  group.interactable = false;  // It has had its answer.
  // An answer may come during the fade-in. Its tween must end first, or two tweens would drive the
  // same alpha in opposite directions.
  KillTweens(group);
  TweenAlpha(group, 0, popupFadeOutTime).OnComplete([&group] { group.Object().Destroy(); });
}

void ShowOneButtonPopupHelper::ShowOneButtonPopup() const {
  PopupService::Instance()->ShowPopup(PopupService::PopupType::OneButton, true,
                                      Translate(messageLocaTerm), Translate(btnLocaTerm), "",
                                      btnAction);
}

void ShowTwoButtonPopupHelper::ShowTwoButtonPopup() {
  PopupService::Instance()->ShowPopup(
      PopupService::PopupType::TwoButton, true, Translate(messageLocaTerm), Translate(btn1LocaTerm),
      Translate(btn2LocaTerm), Emitter({btn1Action, *this}), Emitter({btn2Action, *this}));
}

}  // namespace vlmr
