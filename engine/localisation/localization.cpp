/*
 * Picks the player's language at construction and looks up terms for it in a TermCatalog. Each
 * lookup goes through LanguageThatHas, which tries the wanted language and then the catalog's
 * first one. SetLanguage stores a choice, replaces the current language and then emits
 * languageChanged, so that listeners such as LocalizedText translate again.
 */
#include "engine/localisation/localization.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace vlmr {
namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

Localization::Localization(TermCatalog catalog) : _catalog(std::move(catalog)) {
  // The code below takes the first language without a check, so the catalog must hold at least
  // one.
  if (_catalog.Languages().empty()) _catalog.AddLanguage({"English", "en"});
  const Language* start = FindEnabled(Service<Preferences>().GetString(kLanguageKey));
  // A headless run without a usable remembered choice starts in the first language, whatever the
  // system's is.
  if (!start && !Engine::Current().Config().headless) start = FindEnabled(SystemLanguageCode());
  _current = start ? *start : _catalog.Languages().front();
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const Language& language : _catalog.Languages()) {
    if (language.enabled) names.push_back(language.name);
  }
  return names;
}

void Localization::SetLanguage(std::string_view language) {
  const Language* chosen = FindEnabled(language);
  if (!chosen) return LogWarning("There is no language \"{}\"", language);
  // Stored even if nothing changes: the language may be current only because the system has it.
  Service<Preferences>().SetString(kLanguageKey, chosen->code);
  if (chosen->code == _current.code) return;
  _current = *chosen;
  languageChanged.Emit();
}

std::optional<std::string> Localization::Find(std::string_view term) const {
  return FindIn(_current.code, term);
}

std::optional<std::string> Localization::FindIn(std::string_view language,
                                                std::string_view term) const {
  const Language* source = LanguageThatHas(term, language);
  if (!source) return std::nullopt;
  return *_catalog.Find(source->code, term);
}

const std::string& Localization::Translate(std::string_view term) {
  if (const Language* source = LanguageThatHas(term, _current.code)) {
    return *_catalog.Find(source->code, term);
  }
  if (const auto known = _unknownTerms.find(term); known != _unknownTerms.end()) return *known;
  if (!term.empty()) LogWarning("The term \"{}\" has no translation", term);
  // Nodes of a std::set stay put, so the returned reference remains valid as more unknown terms
  // come in.
  return *_unknownTerms.emplace(term).first;
}

std::string Localization::TranslatePlural(std::string_view term, int count) {
  // The form follows the language that supplies the text: for a term that French lacks, a count of
  // 0 takes the English "other", not the French "one".
  const Language* source = LanguageThatHas(term, _current.code);
  if (!source) return Translate(term);
  return FormatText(*_catalog.Find(source->code, term, PluralForm(count, source->code)), count);
}

const Language* Localization::FindEnabled(std::string_view language) const {
  const Language* found = _catalog.FindLanguage(language);
  return found && found->enabled ? found : nullptr;
}

const Language* Localization::LanguageThatHas(std::string_view term,
                                              std::string_view preferred) const {
  for (const Language* language : {_catalog.FindLanguage(preferred), &_catalog.Languages()[0]}) {
    if (language && _catalog.Find(language->code, term)) return language;
  }
  return nullptr;
}

std::string Translate(std::string_view term) { return Service<Localization>().Translate(term); }

std::string TranslatePlural(std::string_view term, int count) {
  return Service<Localization>().TranslatePlural(term, count);
}

std::string UpperCase(std::string_view text) {
  return UpperCase(text, Service<Localization>().CurrentCode());
}

}  // namespace vlmr
