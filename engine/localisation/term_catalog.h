// Every term in every language. It needs no Engine; the game goes through localization.h.
//
// terms/languages.json lists the languages; the first stands in for what the others lack. All files
// terms/<code>/*.json of a language are merged. Each is one object of term to text:
//
//   "Popup/Leave": "Leave for {0}?",
//   "Wall/Moves": {"one": "{0} move", "other": "{0} moves"}
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vlmr {

class Json;
class Reading;

struct Language {
  std::string name;  // As its speakers write it: "Français".
  std::string code;  // "fr"
  bool enabled = true;
};

class TermCatalog {
 public:
  static constexpr std::string_view kGeneralForm = "other";

  // Bad files are logged and left out.
  static TermCatalog Load();

  void AddLanguage(Language language);
  // Throws a JsonError, and then adds nothing. In a lenient reading, as when the game loads, a bad
  // term is reported and left out, and the others are added.
  void AddTerms(std::string_view code, std::string_view file, const Json& terms, Reading& reading);
  void AddTerms(std::string_view code, std::string_view file, const Json& terms);

  const std::vector<Language>& Languages() const { return _languages; }
  // By its name or its code.
  const Language* FindLanguage(std::string_view language) const;
  // A plural form that the term lacks gives its general form.
  const std::string* Find(std::string_view code, std::string_view term,
                          std::string_view form = kGeneralForm) const;
  // The texts of all terms of one language, for checks of the content.
  std::vector<std::string_view> Texts(std::string_view code) const;

  // One line for each term that an enabled language lacks, or words with other {0} places.
  std::vector<std::string> Problems() const;

 private:
  struct Entry {
    std::string file;
    std::map<std::string, std::string, std::less<>> forms;
  };
  using Table = std::map<std::string, Entry, std::less<>>;

  const Table& TableOf(std::string_view code) const;
  void Compare(const Language& complete, const Language& checked,
               std::vector<std::string>& problems) const;

  std::vector<Language> _languages;
  std::map<std::string, Table, std::less<>> _tables;
};

}  // namespace vlmr
