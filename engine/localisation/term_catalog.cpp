/*
 * Builds and searches the tables of terms, one for each language code, in which a term maps to its
 * file and its plural forms. Load reads the list of languages and then their files. AddTerms
 * passes each term through ReadForms before it enters a table, and Find relies on the checks made
 * there. Problems compares the first language with each of the others.
 */
#include "engine/localisation/term_catalog.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/localisation/wording.h"
#include "engine/storage/data_file.h"
#include "engine/storage/strict_reading.h"

namespace vlmr {
namespace {

struct LanguageRow {
  std::string name;
  std::string code;
  bool enabled = true;
  VLMR_FIELDS(name, code, enabled)

  void Validate() const {
    Require(!name.empty(), "name", "the language's own name");
    Require(!code.empty(), "code", "the name of the language's folder");
  }
};

using Forms = std::map<std::string, std::string, std::less<>>;

Forms ReadForms(const Json& json) {
  constexpr std::string_view kKnown[] = {"zero", "one", "two", "few", "many", "other"};
  // A plain text becomes the general form alone, so that the rest of the code knows just one
  // shape.
  if (!json.If<Json::Object>()) {
    return {{std::string(TermCatalog::kGeneralForm), FromJson<std::string>(json)}};
  }
  auto forms = FromJson<Forms>(json);
  for (const auto& [form, text] : forms) {
    Require(std::ranges::count(kKnown, form) > 0, form, "zero, one, two, few, many or other");
  }
  // Find dereferences the general form without a check, so no term may enter a table without one.
  Require(forms.contains(TermCatalog::kGeneralForm), TermCatalog::kGeneralForm, "a text");
  return forms;
}

}  // namespace

TermCatalog TermCatalog::Load() {
  TermCatalog catalog;
  for (const LanguageRow& row : LoadData<std::vector<LanguageRow>>("terms/languages.json")) {
    catalog.AddLanguage({row.name, row.code, row.enabled});
    for (const std::string& name : ListDataFiles("terms/" + row.code, ".json")) {
      // "terms/fr/popup.json" gives "popup.json". Without a slash, npos + 1 is 0 and the whole
      // name is kept.
      const std::string file = name.substr(name.rfind('/') + 1);
      ReadDataJson(name, [&](const Json& terms, Reading& reading) {
        catalog.AddTerms(row.code, file, terms, reading);
      });
    }
  }
  return catalog;
}

void TermCatalog::AddLanguage(Language language) { _languages.push_back(std::move(language)); }

void TermCatalog::AddTerms(std::string_view code, std::string_view file, const Json& terms) {
  StrictReading strict;
  AddTerms(code, file, terms, strict);
}

void TermCatalog::AddTerms(std::string_view code, std::string_view file, const Json& terms,
                           Reading& reading) {
  if (!terms.If<Json::Object>()) terms.Refuse("an object of terms");
  Table& table = _tables[std::string(code)];
  // Terms gather here first, so that an exception on its way out leaves the terms already in the
  // language's table as they were.
  Table added;
  for (const auto& [term, value] : *terms.If<Json::Object>()) {
    try {
      // When a lenient reading goes on after this, the term keeps its text from the file that was
      // added first.
      if (table.contains(term)) throw JsonError("", "already defined in " + table[term].file);
      if (added.contains(term)) throw JsonError("", "defined twice");
      added[term] = {std::string(file), ReadForms(value)};
    } catch (const JsonError& error) {
      reading.LeaveOut(error, term);
    }
  }
  table.merge(added);
}

// The pointer leads into the vector, so it is good only until the next AddLanguage, which may move
// the elements.
const Language* TermCatalog::FindLanguage(std::string_view language) const {
  const auto found = std::ranges::find_if(_languages, [&](const Language& candidate) {
    return candidate.name == language || candidate.code == language;
  });
  return found == _languages.end() ? nullptr : &*found;
}

const std::string* TermCatalog::Find(std::string_view code, std::string_view term,
                                     std::string_view form) const {
  const Table& table = TableOf(code);
  const auto entry = table.find(term);
  if (entry == table.end()) return nullptr;
  const Forms& forms = entry->second.forms;
  // For a term with only "one" and "other", a request for "few" gives the text of "other".
  return &forms.find(forms.contains(form) ? form : kGeneralForm)->second;
}

// The views point into the catalog's own strings and must not outlive them. A term with two forms
// gives two texts.
std::vector<std::string_view> TermCatalog::Texts(std::string_view code) const {
  std::vector<std::string_view> texts;
  for (const auto& [term, entry] : TableOf(code)) {
    for (const auto& [form, text] : entry.forms) texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> TermCatalog::Problems() const {
  std::vector<std::string> problems;
  for (std::size_t i = 1; i < _languages.size(); ++i) {
    // A disabled language may have gaps, but a term that it has and the first language lacks is
    // still reported by the second comparison.
    if (_languages[i].enabled) Compare(_languages[0], _languages[i], problems);
    Compare(_languages[i], _languages[0], problems);
  }
  return problems;
}

const TermCatalog::Table& TermCatalog::TableOf(std::string_view code) const {
  static const Table kEmpty;
  const auto found = _tables.find(code);
  return found == _tables.end() ? kEmpty : found->second;
}

void TermCatalog::Compare(const Language& complete, const Language& checked,
                          std::vector<std::string>& problems) const {
  // Told by address, so checked must be an element of _languages and not a copy. Places are
  // compared in this direction alone; otherwise one difference could be reported twice.
  const bool isTranslation = &checked != &_languages.front();
  for (const auto& [term, entry] : TableOf(complete.code)) {
    const std::string subject = fmt::format("terms/{}/{}: \"{}\"", checked.code, entry.file, term);
    const std::string* text = Find(checked.code, term);
    if (!text) {
      problems.push_back(subject + " is missing");
    } else if (isTranslation && PlacesIn(*text) != PlacesIn(*Find(complete.code, term))) {
      problems.push_back(fmt::format("{} has other places than in {}", subject, complete.name));
    }
  }
}

}  // namespace vlmr
