#include "engine/text/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace vlmr {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}

std::string EncodeUtf8(char32_t character) {
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  return {bytes, length};
}

char32_t TakeCharacter(std::string_view& text) {
  const int available = static_cast<int>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
  int used = 0;
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(text.data(), used, available, character);
  text.remove_prefix(used);
  return character;
}

int Utf8Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) TakeCharacter(text);
  return length;
}

std::string_view Utf8Prefix(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace vlmr
