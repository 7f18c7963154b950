#include "shell/options/language_menu.h"

#include "engine/localisation/localization.h"
#include "engine/scene/engine.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace vlmr {

void LanguageMenu::OnCreate() {
  for (const std::string& language : Service<Localization>().Languages()) {
    Button& entry = languageOptionTemplate.Instantiate(languageContainer.Get());
    entry.Object().SetName(language);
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
    label->SetColor(label->GetText() == current ? kCurrent : kBlack);
  }
}

}  // namespace vlmr
