// What can be done to a UTF-8 text without knowing any term. Languages are given by their codes.
#pragma once

#include <fmt/core.h>

#include <bitset>
#include <span>
#include <string>
#include <string_view>

namespace vlmr {

// Puts the values in the places {0} to {9}. Any other brace stays as it is written.
std::string FillPlaces(std::string_view pattern, std::span<const std::string> values);
std::bitset<10> PlacesIn(std::string_view pattern);

// FormatText("{0} of {1}", 3, "nine")
template <typename... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
  const std::initializer_list<std::string> texts = {fmt::format("{}", values)...};
  return FillPlaces(pattern, texts);
}

// Markup is not spared: put the text in capitals first.
std::string UpperCase(std::string_view text, const std::string& code);

// "zero", "one", "two", "few", "many" or "other"
std::string PluralForm(int count, const std::string& code);

std::string SystemLanguageCode();

}  // namespace vlmr
