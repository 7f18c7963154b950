/*
 * Each function fills in a PopupRequest and hands it to the one GameManager, which must exist by
 * then.
 */
#include "shell/game/common_popups.h"

#include "shell/game/game_manager.h"
#include "shell/game/localized_terms.h"

namespace vlmr {

void ShowNotice(std::string message) {
  GameManager::Instance()->ShowPopup(
      {.message = std::move(message), .btn1txt = LocalizedTerms::PopupBtn::Ok()});
}

void ShowQuestion(std::string question, std::function<void()> yes, bool overwrite) {
  // Only Yes carries an action; the type says that the other button does nothing.
  GameManager::Instance()->ShowPopup({.type = PopupType::TwoButtonActionAndDoNothing,
                                      .message = std::move(question),
                                      .yesAction = std::move(yes),
                                      .btn1txt = LocalizedTerms::PopupBtn::Yes(),
                                      .btn2txt = LocalizedTerms::PopupBtn::No(),
                                      .overwrite = overwrite});
}

}  // namespace vlmr
