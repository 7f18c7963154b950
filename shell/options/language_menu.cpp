/*
 * Makes a button for each language once, on creation, and recolours them all whenever the menu is
 * enabled or a language is clicked. The recolouring knows a button's language by the text of its
 * label.
 */
#include "shell/options/language_menu.h"

#include "engine/localisation/localization.h"
#include "engine/scene/engine.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vlmr {

void LanguageMenu::OnCreate() {
  for (const std::string& language : Service<Localization>().Languages()) {
    Button& entry = languageOptionTemplate.Instantiate(languageContainer.Get());
    entry.Object().SetName(language);
    // The handler keeps its own copy of the name, and switches the language before the recolouring
    // reads it back.
    entry.clicked.Connect(*this, [this, language] {
      Service<Localization>().SetLanguage(language);
      OnLanguageSet();
    });
    _languages.emplace_back(entry.Object().GetInChildren<Text>())->SetText(language);
  }
}

void LanguageMenu::OnLanguageSet() {
  constexpr Color kCurrent = Color::Hex(0xFF002D);
  const std::string& current = Service<Localization>().CurrentLanguage();
  for (const Handle<Text>& label : _languages) {
    const bool isCurrent = label->GetText() == current;
    label->SetColor(isCurrent ? kCurrent : kBlack);
    // That red is too light to be read well on white.
    label->Object().GetInParents<Button>()->Face().SetColor(isCurrent ? kBlack : palette::kCanvas);
  }
}

}  // namespace vlmr
