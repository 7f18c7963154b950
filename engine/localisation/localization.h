// Terms in the player's language. See term_catalog.h for the files.
//
//   ShowPopup(Translate("Popup/LoadingNewGalleryWarning", galleryName));  // Fills {0}.
//   Service<Localization>().SetLanguage("Français");
//
// A text on screen should be a LocalizedText instead, which follows a change of language.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/localisation/term_catalog.h"
#include "engine/localisation/wording.h"

namespace vlmr {

// The language starts as the system's, and a choice is remembered in the preferences.
class Localization : public Trackable {
 public:
  explicit Localization(TermCatalog catalog = TermCatalog::Load());

  // The names of the enabled languages.
  std::vector<std::string> Languages() const;
  const std::string& CurrentLanguage() const { return _current.name; }
  const std::string& CurrentCode() const { return _current.code; }
  // By its name or its code.
  void SetLanguage(std::string_view language);

  // What a language lacks comes from English; what English lacks too is absent.
  std::optional<std::string> Find(std::string_view term) const;
  std::optional<std::string> FindIn(std::string_view language, std::string_view term) const;

  // An unknown term is warned of, once, and stands for itself. The empty term is the empty text.
  const std::string& Translate(std::string_view term);
  // The form that suits the count, with the count in {0}.
  std::string TranslatePlural(std::string_view term, int count);

  const TermCatalog& Catalog() const { return _catalog; }

  Signal<> languageChanged;

 private:
  const Language* FindEnabled(std::string_view language) const;
  const Language* LanguageThatHas(std::string_view term, std::string_view preferred) const;

  TermCatalog _catalog;
  Language _current;
  std::set<std::string, std::less<>> _unknownTerms;
};

std::string Translate(std::string_view term);
std::string TranslatePlural(std::string_view term, int count);

template <typename... Values>
std::string Translate(std::string_view term, const Values&... values) {
  return FormatText(Translate(term), values...);
}

// By the rules of the current language.
std::string UpperCase(std::string_view text);

}  // namespace vlmr
