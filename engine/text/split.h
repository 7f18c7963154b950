// Cuts a text into its words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlmr {

// At every space, so that two in a row give an empty word.
inline std::vector<std::string> SplitAtSpaces(std::string_view text) {
  std::vector<std::string> words(1);
  for (const char character : text) {
    if (character == ' ') {
      words.emplace_back();
    } else {
      words.back() += character;
    }
  }
  return words;
}

}  // namespace vlmr
