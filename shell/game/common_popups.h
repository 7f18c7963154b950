// The two popups that the menus keep asking for. The texts are already translated.
#pragma once

#include <functional>
#include <string>

namespace vlmr {

// With an OK button. It is dropped while a popup is open.
void ShowNotice(std::string message);
// With Yes and No; No only closes it.
void ShowQuestion(std::string question, std::function<void()> yes, bool overwrite = false);

}  // namespace vlmr
