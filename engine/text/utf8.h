// All text in the game is UTF-8. A "character" is one code point; a broken byte
// sequence counts as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vlmr {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

// What ReplaceIllFormedUtf8 found in a text.
struct Utf8Repair {
  int sequences = 0;  // Ill-formed sequences, each of which is now one U+FFFD.
  int bytes = 0;      // The bytes that they held.
  int firstLine = 0;  // The line of the first, counted from 1; 0 when there is none.

  explicit operator bool() const { return sequences > 0; }
  // For a report after the file's name: "1 byte that is not UTF-8, on line 5, read as U+FFFD".
  std::string Describe() const;
};

// Replaces each maximal ill-formed subsequence of the text by U+FFFD, as Unicode recommends, in
// one pass. A text that is UTF-8 already is left as it is, and costs no allocation.
Utf8Repair ReplaceIllFormedUtf8(std::string& text);

// Removes the first character from a text that is not empty, and answers it.
char32_t TakeCharacter(std::string_view& text);
int Utf8Length(std::string_view text);
// The first characters of the text; all of it when it has fewer.
std::string_view Utf8Prefix(std::string_view text, int count);

}  // namespace vlmr
