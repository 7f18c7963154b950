/*
 * Cuts a bank file's text into numbered lines of words, then lets the caller empty each line piece
 * by piece. SplitLines drops lines without words, so a Line made there holds at least its keyword
 * at index 0, and the Take methods start looking at index 1. Flags and options have to be taken
 * before TakeRest, which leaves only the keyword, and ExpectEnd comes last to refuse leftovers.
 * Words are views, so the text must outlive them.
 */
#include "engine/audio/bank/bank_text.h"

#include <fmt/core.h>

#include <algorithm>
#include "engine/base/read_number.h"

namespace vlmr::bank {
namespace {

// The carriage return counts as a blank, so lines ending in "\r\n" give the same words as lines
// ending in "\n".
constexpr std::string_view kBlanks = " \t\r";

std::optional<double> ReadDecimal(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  return ReadNumber<double>(text);
}

// A closing bracket keeps its suffixes, as in ")*4".
std::size_t WordLength(std::string_view text) {
  if (text[0] == '(' || text[0] == '[' || text[0] == '|') return 1;
  return std::min(text.find_first_of(" \t\r()[]|", 1), text.size());
}

Words SplitWords(std::string_view text) {
  Words words;
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.empty() || text[0] == '#') return words;
    const std::size_t closingQuote = text[0] == '"' ? text.find('"', 1) : text.npos;
    // A quote without a partner is not special: it stays in an ordinary word that ends at the next
    // blank, bracket or bar line.
    const bool quoted = closingQuote != text.npos;
    const std::size_t length = quoted ? closingQuote + 1 : WordLength(text);
    // For "a b" in quotes the length is 5, and the 3 characters from index 1 are kept. An empty
    // pair is dropped, so no word is empty and its first character can be read unchecked.
    if (!quoted || length > 2) words.push_back(text.substr(quoted, length - 2 * quoted));
    text.remove_prefix(length);
  }
}

}  // namespace

BankError::BankError(std::string_view expected, std::string_view found)
    : std::runtime_error(fmt::format("expected {}, not \"{}\"", expected, found)) {}

double ParseNumber(std::string_view text, Range range) {
  const std::size_t slash = text.find('/');
  const auto above = ReadDecimal(text.substr(0, slash));
  const auto below = slash == text.npos ? 1.0 : ReadDecimal(text.substr(slash + 1));
  if (!above || !below || *below == 0) throw BankError("a number", text);
  const double value = *above / *below;
  // Written as what is allowed, so that a NaN, which fails both comparisons, is refused too.
  if (value >= range.min && value <= range.max) return value;
  throw BankError(fmt::format("a number from {} to {}", range.min, range.max), text);
}

std::string_view Line::TakeWord(std::string_view expected) {
  if (_words.size() < 2) throw BankError(fmt::format("expected {}", expected));
  const std::string_view word = _words[1];
  _words.erase(_words.begin() + 1);
  return word;
}

Words Line::TakeRest() {
  Words rest(_words.begin() + 1, _words.end());
  _words.resize(1);
  return rest;
}

bool Line::TakeFlag(std::string_view name) {
  const auto found = std::find(_words.begin() + 1, _words.end(), name);
  if (found == _words.end()) return false;
  _words.erase(found);
  return true;
}

std::optional<std::string_view> Line::TakeOption(std::string_view name) {
  const auto found = std::find_if(_words.begin() + 1, _words.end(), [name](std::string_view word) {
    // The = must follow at once: a search for "vel" passes over "velocity=80".
    return word.starts_with(name) && word.substr(name.size()).starts_with('=');
  });
  if (found == _words.end()) return std::nullopt;
  const std::string_view value = found->substr(name.size() + 1);
  // The value points into the file's text, not into the vector, so it outlives the erased word. A
  // second option of the same name stays behind for ExpectEnd to refuse.
  _words.erase(found);
  return value;
}

double Line::TakeNumber(std::string_view name, double fallback, Range range) {
  const auto text = TakeOption(name);
  return text ? ParseNumber(*text, range) : fallback;
}

void Line::ExpectEnd() const {
  if (_words.size() > 1) throw BankError(fmt::format("an option of \"{}\"", Keyword()), _words[1]);
}

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  // Lines without words are counted too, so numbers match the file.
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    Words words = SplitWords(text.substr(0, end));
    if (!words.empty()) lines.emplace_back(number, std::move(words));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace vlmr::bank
