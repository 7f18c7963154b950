/*
 * Asks for the artist's name in a popup, again and again until the game manager holds one that
 * isn't empty.
 */
#include "galleries/red_tree/play/artist_name.h"

#include "shell/game/game_manager.h"
#include "shell/menus/popup.h"
#include "shell/menus/ui_wrapper.h"

namespace vlmr::RedTree {
namespace {

void AskForName() {
  GameManager::Instance()->ShowPopup(
      {.type = PopupType::OneButtonActionInput,
       .message = "What's your artist name?",
       .overwrite = true,
       .inputSubmitTxt = "Done",
       .inputfieldBtnAction =
           [](const std::string& name) { GameManager::Instance()->yourName = name; },
       .inputFieldEmptyMsg = "Your name has to contain at least 1 character"});
}

bool IsPopupClosed() { return !GameManager::Instance()->uiWrapper->Popup->IsOpen(); }

}  // namespace

Task<> EnsureArtistName() {
  while (GameManager::Instance()->yourName.empty()) {
    AskForName();
    // Each round gives up at least one frame, so the loop can't spin in place even if the popup
    // already reads as closed.
    co_await NextFrame();
    co_await WaitUntil(IsPopupClosed);
  }
}

}  // namespace vlmr::RedTree
