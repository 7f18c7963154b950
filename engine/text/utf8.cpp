/*
 * Reads and writes UTF-8 with ICU's macros. Decoding, counting and cutting go through
 * TakeCharacter, which uses up at least one byte each time, so their loops end and they agree on
 * what one character is. ReplaceIllFormedUtf8 walks the bytes itself and keeps track of where each
 * fault begins and ends.
 */
#include "engine/text/utf8.h"

#include <fmt/core.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vlmr {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kReplacementText = "\uFFFD";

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
  // The macro below writes without checking, so whatever UTF-8 cannot hold is replaced first.
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  return {bytes, length};
}

std::string Utf8Repair::Describe() const {
  const bool one = bytes == 1;
  const std::string where = fmt::format("{} line {}", one ? "on" : "the first on", firstLine);
  const std::string outcome = sequences == bytes ? (one ? "read as U+FFFD" : "each read as U+FFFD")
                                                 : fmt::format("read as {} U+FFFD", sequences);
  return fmt::format("{} byte{} that {} not UTF-8, {}, {}", bytes, one ? "" : "s",
                     one ? "is" : "are", where, outcome);
}

Utf8Repair ReplaceIllFormedUtf8(std::string& text) {
  // The offsets below are signed 32-bit numbers, which a longer text would overflow.
  if (text.size() > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("a text too long to be checked as UTF-8");
  }
  const char* bytes = text.data();
  const auto size = static_cast<std::int32_t>(text.size());
  Utf8Repair repair;
  std::string repaired;  // Begun at the first fault.
  std::int32_t copied = 0;
  for (std::int32_t at = 0; at < size;) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::int32_t start = at;
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    if (character >= 0) continue;
    // True only at the first fault, so this must come before the sequence is counted.
    if (!repair) {
      repair.firstLine = static_cast<int>(std::count(bytes, bytes + start, '\n')) + 1;
      repaired.reserve(text.size() + kReplacementText.size());
    }
    // Everything before copied has been dealt with. With one bad byte after "ab", this adds "ab"
    // and U+FFFD, and copying goes on behind the bad byte.
    repaired.append(bytes + copied, start - copied).append(kReplacementText);
    copied = at;
    ++repair.sequences;
    repair.bytes += at - start;
  }
  if (!repair) return repair;
  repaired.append(bytes + copied, size - copied);
  text = std::move(repaired);
  return repair;
}

char32_t TakeCharacter(std::string_view& text) {
  // No character is longer than four bytes. The text must not be empty, since the macro reads a
  // first byte without asking.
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
  // The result shares the text's bytes and does not end inside a character; a count of 0 or less
  // gives an empty one.
  return text.substr(0, text.size() - rest.size());
}

}  // namespace vlmr
