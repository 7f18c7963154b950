/*
 * Parses the text of a condition or computation into an Expression tree by precedence climbing.
 * Parser looks one token ahead: Take answers the current token and reads the next, and an empty
 * token marks the end of the text. ParseAbove joins operands by the rank of the operators between
 * them, and brackets and parameters lead back into it. The parser only views the text, while the
 * finished tree owns its strings.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/read_number.h"
#include "engine/dialogue/dialogue_program.h"
#include "engine/dialogue/expression.h"

namespace vlmr {
namespace {

// The dot keeps "1.5" in one token; IsScriptName rules it out for names.
constexpr std::string_view kWordCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

// How tightly an operator binds.
enum Rank { kNone, kOr, kAnd, kNot, kComparison, kSum, kProduct, kSign };

Rank RankOfInfix(std::string_view token) {
  constexpr std::pair<std::string_view, Rank> kRanks[] = {
      {"or", kOr},        {"and", kAnd},       {"==", kComparison}, {"!=", kComparison},
      {"<", kComparison}, {"<=", kComparison}, {">", kComparison},  {">=", kComparison},
      {"+", kSum},        {"-", kSum},         {"*", kProduct},     {"/", kProduct},
      {"%", kProduct}};
  for (const auto& [name, rank] : kRanks) {
    if (name == token) return rank;
  }
  // Closing brackets, commas and the empty token end up here, which is what stops the loop in
  // ParseAbove.
  return kNone;
}

std::size_t TokenLength(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] == '"') {
    const std::size_t close = text.find('"', 1);
    if (close == text.npos) throw DialogueError("a text lacks its closing quotation mark");
    return close + 1;
  }
  if (text[0] == '$' || kWordCharacters.find(text[0]) != text.npos) {
    return std::min(text.find_first_not_of(kWordCharacters, 1), text.size());
  }
  // "<=" takes two characters, while "<5" is no operator and takes one. The minimum matters for a
  // "<" that ends the text, where the two-character slice holds just one.
  return RankOfInfix(text.substr(0, 2)) == kComparison ? std::min<std::size_t>(2, text.size()) : 1;
}

std::optional<DialogueValue> ConstantOf(std::string_view token) {
  if (token == "null") return DialogueValue();
  if (token == "true" || token == "false") return DialogueValue::Bool(token == "true");
  if (token.starts_with('"')) {
    return DialogueValue::String(std::string(token.substr(1, token.size() - 2)));
  }
  const std::optional<float> number = ReadNumber<float>(token);
  return number ? std::optional(DialogueValue::Number(*number)) : std::nullopt;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : _rest(text) { Take(); }

  Expression ParseAll() {
    Expression expression = ParseAbove(kNone);
    // A token is left when no operator joins it to what came before, as in "1 2".
    if (!_token.empty()) Fail("an operator");
    return expression;
  }

 private:
  // Takes operators for as long as they bind more tightly than the rank.
  Expression ParseAbove(Rank rank) {
    Expression left = ParseOperand();
    // The comparison is strict, so equal ranks group from the left: in "7 - 2 - 1" the right side
    // stops at the second minus, which gives (7 - 2) - 1 = 4. In "1 + 2 * 3" the right side goes
    // on and takes 2 * 3.
    while (RankOfInfix(_token) > rank) {
      Expression joined{Expression::Operator, Take()};
      joined.operands.push_back(std::move(left));
      joined.operands.push_back(ParseAbove(RankOfInfix(joined.name)));
      left = std::move(joined);
    }
    return left;
  }

  Expression ParseOperand() {
    // "not" binds more loosely than comparisons: "not $a == 1" negates the comparison, but "not $a
    // and $b" negates $a alone.
    if (Accept("not")) return {Expression::Operator, "not", {ParseAbove(kNot)}};
    // No infix operator outranks a sign, so "-2 * 3" is (-2) * 3.
    if (Accept("-")) return {Expression::Operator, "-", {ParseAbove(kSign)}};
    if (Accept("(")) {
      Expression inner = ParseAbove(kNone);
      if (!Accept(")")) Fail("\")\"");
      return inner;
    }
    if (std::optional<DialogueValue> constant = ConstantOf(_token)) {
      Take();
      return {.constant = std::move(*constant)};
    }
    if (_token.starts_with('$') && IsScriptName(_token.substr(1))) {
      return {Expression::Variable, Take()};
    }
    // The bracket must touch the name, as the rest still begins with any space between them.
    if (!IsScriptName(_token) || !_rest.starts_with('(')) Fail("a value");
    return ParseCall();
  }

  Expression ParseCall() {
    Expression call{Expression::Call, Take()};
    // Drops the opening bracket, which ParseOperand has already seen.
    Take();
    while (!Accept(")")) {
      // After a comma a value must follow, so "f(1,)" fails.
      if (!call.operands.empty() && !Accept(",")) Fail("\",\" or \")\"");
      call.operands.push_back(ParseAbove(kNone));
    }
    return call;
  }

  std::string Take() {
    std::string taken(_token);
    // With only spaces left the search finds nothing, and the minimum then empties the rest.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
    _token = _rest.substr(0, TokenLength(_rest));
    _rest.remove_prefix(_token.size());
    return taken;
  }

  bool Accept(std::string_view token) {
    if (_token != token) return false;
    Take();
    return true;
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    throw DialogueError(fmt::format("expected {}, found {}", expected,
                                    _token.empty() ? "the end of the line" : _token));
  }

  std::string_view _rest;
  std::string_view _token;
};

}  // namespace

Expression Expression::Parse(std::string_view text) { return Parser(text).ParseAll(); }

bool IsScriptName(std::string_view text) {
  return !text.empty() && text.find_first_not_of(kWordCharacters) == text.npos &&
         text.find('.') == text.npos;
}

}  // namespace vlmr
