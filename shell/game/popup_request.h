// What the scene's popup is asked to show. The texts are already translated.
//
//   GameManager::Instance()->ShowPopup({.message = LocalizedTerms::Popup::ActiveGalleryWarning(),
//                                       .btn1txt = LocalizedTerms::PopupBtn::Ok()});
#pragma once

#include <functional>
#include <string>

namespace vlmr {

enum class PopupType {
  OneButtonDoNothing,
  OneButtonAction,
  TwoButtonActionAndDoNothing,
  OneButtonActionInput,  // The input row alone.
  TwoButtonActionInput,  // The input row and one button.
};

struct PopupRequest {
  PopupType type = PopupType::OneButtonDoNothing;
  std::string message;
  std::function<void()> yesAction;
  std::function<void()> noAction;
  std::string btn1txt;
  std::string btn2txt;
  bool overwrite = false;  // Otherwise the request is dropped while a popup is open.
  std::string inputSubmitTxt;
  std::function<void(const std::string&)> inputfieldBtnAction;
  std::string inputFieldEmptyMsg;
};

}  // namespace vlmr
