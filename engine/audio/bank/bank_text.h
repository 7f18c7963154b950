// The words, numbers and options of a bank file. Whatever is wrong with them throws BankError.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlmr::bank {

class BankError : public std::runtime_error {
 public:
  // Reads: expected a number, not "4x".
  BankError(std::string_view expected, std::string_view found);
  using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string_view>;

struct Range {
  double min = -1e6, max = 1e6;
};

// A decimal or a fraction, such as "-0.5", "+7" or "1/3".
double ParseNumber(std::string_view text, Range range = {});

// One line that is not blank. It points into the file's text.
class Line {
 public:
  Line(int number, Words words) : _number(number), _words(std::move(words)) {}

  int Number() const { return _number; }
  std::string_view Keyword() const { return _words.front(); }

  // Each of these takes what it reads out of the line.
  std::string_view TakeWord(std::string_view expected);
  Words TakeRest();
  bool TakeFlag(std::string_view name);
  // Reads `name=value`.
  std::optional<std::string_view> TakeOption(std::string_view name);
  double TakeNumber(std::string_view name, double fallback, Range range);
  // Refuses whatever is left.
  void ExpectEnd() const;

 private:
  int _number;
  Words _words;
};

// Blanks part words, quotes join them, brackets and bar lines stand alone, and a word that begins
// with # starts a comment.
std::vector<Line> SplitLines(std::string_view text);

}  // namespace vlmr::bank
