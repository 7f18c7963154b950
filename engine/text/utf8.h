// All text in the game is UTF-8. A "character" is one code point; a broken byte
// sequence counts as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vlmr {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

// Removes the first character from a text that is not empty, and answers it.
char32_t TakeCharacter(std::string_view& text);
int Utf8Length(std::string_view text);
// The first characters of the text; all of it when it has fewer.
std::string_view Utf8Prefix(std::string_view text, int count);

}  // namespace vlmr
