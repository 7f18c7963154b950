/*
 * Fills and finds the places {0} to {9} in a text, and leaves capitals, plural forms and the
 * system's language to ICU. FillPlaces and PlacesIn share PlaceAtStart, so they agree on what a
 * place is.
 */
#include "engine/localisation/wording.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>

namespace vlmr {
namespace {

constexpr std::size_t kPlaceLength = 3;

std::optional<std::size_t> PlaceAtStart(std::string_view text) {
  // A place has exactly one digit: in "{10}" the third character is 0 and not a brace, so it is
  // plain text.
  if (text.size() < kPlaceLength || text[0] != '{' || text[2] != '}') return std::nullopt;
  if (text[1] < '0' || text[1] > '9') return std::nullopt;
  return text[1] - '0';
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

std::string FillPlaces(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    const std::optional<std::size_t> place = PlaceAtStart(pattern);
    const bool filled = place && *place < values.size();
    // A value goes straight to the result and is not searched for places. With the one value "3",
    // "{0} of {1}" becomes "3 of {1}": the unfilled place is copied a character at a time.
    text += filled ? values[*place] : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? kPlaceLength : 1);
  }
  return text;
}

std::bitset<10> PlacesIn(std::string_view pattern) {
  std::bitset<10> places;
  for (; !pattern.empty(); pattern.remove_prefix(1)) {
    if (const auto place = PlaceAtStart(pattern)) places.set(*place);
  }
  return places;
}

std::string UpperCase(std::string_view text, const std::string& code) {
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(code.c_str())));
}

std::string PluralForm(int count, const std::string& code) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(code.c_str()), status));
  // If ICU fails, the answer is the general form, which ReadForms demands of each term.
  return U_SUCCESS(status) ? ToUtf8(rules->select(count)) : "other";
}

// The language part alone, without a region: "fr_CA" gives "fr".
std::string SystemLanguageCode() { return icu::Locale::getDefault().getLanguage(); }

}  // namespace vlmr
