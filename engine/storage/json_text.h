// What the reading of a text in json_text.cpp offers the mend search in json_mend.cpp. Nothing else
// includes it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace vlmr::json_text {

inline bool IsBlank(char mark) {
  return mark == ' ' || mark == '\t' || mark == '\n' || mark == '\r';
}

inline bool InWord(char mark) {
  return std::isalnum(static_cast<unsigned char>(mark)) || mark == '.' || mark == '-' ||
         mark == '+';
}

// Whether the string that opens at the start of `text` closes at its end.
inline bool ClosesString(std::string_view text) {
  std::size_t at = 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return at + 1 == text.size();
}

struct Token {
  std::size_t start;
  std::size_t length;
};

// Calls visit(token) for each token of the text as the parser reads it, while visit answers true:
// a string, a run of the letters and digits of a word or a number, or one mark. Blanks and comments
// are passed over. Answers where a comment opens that is never closed, if the text ends in one.
template <typename Visit>
std::optional<std::size_t> ForEachToken(std::string_view text, Visit&& visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char mark = text[at];
    if (IsBlank(mark)) {
      ++at;
      continue;
    }
    if (text.substr(at, 2) == "//") {
      at = std::min(text.find('\n', at), text.size());
      continue;
    }
    if (text.substr(at, 2) == "/*") {
      const std::size_t end = text.find("*/", at + 2);
      if (end == std::string_view::npos) return at;
      at = end + 2;
      continue;
    }
    std::size_t end = at + 1;
    if (mark == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
    } else if (InWord(mark)) {
      while (end < text.size() && InWord(text[end])) ++end;
    }
    if (!visit(Token{at, end - at})) return std::nullopt;
    at = end;
  }
  return std::nullopt;
}

inline std::optional<std::size_t> OpenComment(std::string_view text) {
  return ForEachToken(text, [](Token) { return true; });
}

// One reading of a text by the parser.
struct Attempt {
  std::optional<Json> value;
  std::string problem;
  std::size_t stoppedAt = 0;  // The byte on which the parser gave up.
  bool overflowed = false;    // Whether on a number beyond every double.
};

Attempt TryParse(std::string_view text);

// "line 3, column 7", the column counted in letters.
std::string LineAndColumn(std::string_view text, std::size_t offset);

// Where a text that could not be read is at fault: the first byte of the token on which the parser
// gave up, or, for a comment left open, where it opens.
std::size_t FaultPlace(std::string_view text, const Attempt& attempt);

// The fault, placed at `offset` of `text`, with the parser's problem.
JsonError ParseError(std::string_view text, std::size_t offset, std::string_view problem);

}  // namespace vlmr::json_text
