// Json to and from text. This is the only file that pays for the parser's header.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <unordered_set>

#include "engine/base/read_number.h"
#include "engine/storage/json.h"

namespace vlmr {
namespace {

using Foreign = nlohmann::ordered_json;

Json TooLarge(std::string text) {
  return Json(Json::Unusable{Json::Unusable::Kind::Number, std::move(text)});
}

// A number that the parser cannot hold and that it was given as a stand-in: the how-manieth number
// of the text it is, and its text.
struct StandIn {
  std::size_t number;
  std::string text;
};

// Builds the value from the parser's events. A value nested too deep for the stack to be safe is
// not built but stands as an Unusable, and so do the numbers beyond every type.
class Builder final : public nlohmann::json_sax<Foreign> {
 public:
  explicit Builder(std::span<const StandIn> standIns) : _standIns(standIns) {}

  Json TakeResult() { return std::move(_result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(std::int64_t value) override { return AddNumber(Json(value)); }
  bool number_unsigned(std::uint64_t value) override {
    if (!std::in_range<std::int64_t>(value)) return AddNumber(TooLarge(fmt::format("{}", value)));
    return AddNumber(Json(static_cast<std::int64_t>(value)));
  }
  bool number_float(double value, const std::string& text) override {
    // A whole number beyond 64 bits comes as a double: it keeps its digits instead.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
      return AddNumber(TooLarge(text));
    return AddNumber(Json(value));
  }
  bool string(std::string& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Json::Unusable::Kind::Object); }
  bool key(std::string& name) override {
    if (_skipped == 0) _open.back().members.push_back({std::move(name), Json()});
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Unusable::Kind::List); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&,
                   const Foreign::exception& error) override {
    // Without the parser's error code and place in front, and its echo of the input behind: the
    // place is told in letters by the caller.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    if (message.starts_with("parse error at ")) message.remove_prefix(message.find(": ") + 2);
    _problem = std::string(message.substr(0, message.find("; last read")).substr(0, 200));
    _stoppedAt = position;
    _overflow = error.id == 406;
    return false;
  }

  // The byte before which the parser gave up, counted from 1, and why.
  std::size_t StoppedAt() const { return _stoppedAt; }
  const std::string& Problem() const { return _problem; }
  // Whether it gave up on a number beyond every double.
  bool Overflowed() const { return _overflow; }

 private:
  struct Container {
    bool isObject;
    Json::Array items;
    Json::Object members;
  };

  bool Open(Json::Unusable::Kind kind) {
    if (_skipped > 0 || _open.size() == Json::kMaxDepth) {
      if (_skipped++ == 0) _skippedKind = kind;
      return true;
    }
    _open.push_back({kind == Json::Unusable::Kind::Object});
    return true;
  }

  bool Close() {
    if (_skipped > 0) {
      if (--_skipped > 0) return true;
      return Add(Json(Json::Unusable{_skippedKind, {}}));
    }
    Container finished = std::move(_open.back());
    _open.pop_back();
    return Add(finished.isObject ? Json(std::move(finished.members))
                                 : Json(std::move(finished.items)));
  }

  // Counts every number, those within a value too deep as well, as the stand-ins do.
  bool AddNumber(Json value) {
    if (_nextStandIn < _standIns.size() && _standIns[_nextStandIn].number == _numbers) {
      value = TooLarge(_standIns[_nextStandIn++].text);
    }
    ++_numbers;
    return Add(std::move(value));
  }

  bool Add(Json value) {
    if (_skipped > 0) return true;
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().isObject) {
      _open.back().members.back().value = std::move(value);
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::span<const StandIn> _standIns;
  std::size_t _nextStandIn = 0;
  std::size_t _numbers = 0;
  std::vector<Container> _open;
  std::size_t _skipped = 0;  // How deep within a value too deep to build.
  Json::Unusable::Kind _skippedKind = Json::Unusable::Kind::List;
  Json _result;
  std::size_t _stoppedAt = 0;
  std::string _problem;
  bool _overflow = false;
};

bool IsBlank(char mark) { return mark == ' ' || mark == '\t' || mark == '\n' || mark == '\r'; }

bool InWord(char mark) {
  return std::isalnum(static_cast<unsigned char>(mark)) || mark == '.' || mark == '-' ||
         mark == '+';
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

std::optional<std::size_t> OpenComment(std::string_view text) {
  return ForEachToken(text, [](Token) { return true; });
}

// The power of ten of a number's first digit that is not 0 ("123" 2, "0.05" -2), or nothing for 0.
std::optional<long long> Magnitude(std::string_view number) {
  constexpr long long kFar = 1'000'000'000'000;
  if (number.starts_with('-')) number.remove_prefix(1);
  long long exponent = 0;
  if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    exponent = std::min(ReadNumber<long long>(digits).value_or(kFar), kFar) * (negative ? -1 : 1);
    number = number.substr(0, e);
  }
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::size_t first = number.find_first_not_of("0.");
  if (first == std::string_view::npos) return std::nullopt;
  const auto from = static_cast<long long>(point) - static_cast<long long>(first);
  return exponent + (first < point ? from - 1 : from);
}

// Whether a number of the text is beyond every double, though valid: too large, not too small.
bool IsTooLarge(std::string_view number) {
  double value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  return error == std::errc::result_out_of_range && stop == end && Magnitude(number) > 0;
}

struct Attempt {
  std::optional<Json> value;
  std::string problem;
  std::size_t stoppedAt = 0;  // The byte on which the parser gave up.
  bool overflowed = false;    // Whether on a number beyond every double.
};

Attempt ParseOnce(std::string_view text, std::span<const StandIn> standIns) {
  Builder builder(standIns);
  if (Foreign::sax_parse(text, &builder, Foreign::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true)) {
    return {builder.TakeResult(), {}, text.size()};
  }
  // The parser counts from 1; a stop at the end may lie one past it.
  return {std::nullopt, builder.Problem(),
          std::min(std::max<std::size_t>(builder.StoppedAt(), 1) - 1, text.size()),
          builder.Overflowed()};
}

Attempt TryParse(std::string_view text) {
  Attempt attempt = ParseOnce(text, {});
  if (!attempt.overflowed) return attempt;
  // The parser gives up on a number beyond every double: it is read again with a stand-in of the
  // same length for each such number, so that every place in the text stays where it was.
  std::string withStandIns(text);
  std::vector<StandIn> standIns;
  std::size_t numbers = 0;
  ForEachToken(text, [&](Token token) {
    const std::string_view word = text.substr(token.start, token.length);
    if (word.front() != '-' && !std::isdigit(static_cast<unsigned char>(word.front()))) return true;
    if (IsTooLarge(word)) {
      standIns.push_back({numbers, std::string(word)});
      withStandIns.replace(token.start, token.length, "0" + std::string(token.length - 1, ' '));
    }
    ++numbers;
    return true;
  });
  return ParseOnce(withStandIns, standIns);
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  // In letters: the bytes that do not continue one.
  const auto column = std::ranges::count_if(before.substr(lineStart), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  });
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, column + 1);
}

JsonError ParseError(std::string_view text, std::size_t offset, std::string_view problem) {
  return JsonError("", fmt::format("parse error at {}: {}", LineAndColumn(text, offset), problem));
}

// The fault of a text that could not be read. A comment left open is placed where it opens, not at
// the end of the text, where the parser finds it.
JsonError FaultOf(std::string_view text, const Attempt& attempt) {
  std::optional<std::size_t> comment;
  if (attempt.stoppedAt == text.size()) comment = OpenComment(text);
  return ParseError(text, comment.value_or(attempt.stoppedAt), attempt.problem);
}

// A change of punctuation that a person may have missed: `erase` bytes at `at` give way to
// `insert`.
struct Mend {
  std::size_t at;
  std::size_t erase;
  std::string_view insert;

  std::string AppliedTo(std::string_view text) const {
    return std::string(text.substr(0, at)).append(insert).append(text.substr(at + erase));
  }
  // Where `place` is that of `at` in the text as it was given.
  std::string Describe(std::string_view text, std::string_view place) const {
    if (erase == 0) return fmt::format("read as if \"{}\" stood at {}", insert, place);
    if (insert.empty())
      return fmt::format("read without the \"{}\" at {}", text.substr(at, erase), place);
    return fmt::format("read with \"{}\" for the \"{}\" at {}", insert, text.substr(at, erase),
                       place);
  }
};

// The place in the text as it was given of `offset` in the text after `mends`.
std::size_t AsGiven(std::size_t offset, std::span<const Mend> mends) {
  for (auto mend = mends.rbegin(); mend != mends.rend(); ++mend) {
    if (offset >= mend->at + mend->insert.size()) {
      offset = offset - mend->insert.size() + mend->erase;
    } else if (offset > mend->at) {
      offset = mend->at;
    }
  }
  return offset;
}

// The tokens around the byte on which the parser stopped.
struct Around {
  std::optional<Token> at;           // The one that holds it.
  std::optional<Token> before;       // The last one before that.
  std::optional<std::size_t> comma;  // The last comma before it.
};

Around TokensAround(std::string_view text, std::size_t stop) {
  Around around;
  ForEachToken(text, [&](Token token) {
    if (token.start + token.length > stop) {
      if (token.start <= stop) around.at = token;
      return false;
    }
    around.before = token;
    if (text[token.start] == ',') around.comma = token.start;
    return true;
  });
  return around;
}

// In the order in which they are preferred: what closes or separates before what takes away.
std::vector<Mend> MendsAt(std::string_view text, std::size_t stoppedAt) {
  const Around around = TokensAround(text, stoppedAt);
  // The parser stops on the last byte of the token that it did not expect: the start of that token.
  const std::size_t stop = around.at ? around.at->start : stoppedAt;
  const char next = around.at ? text[stop] : '\0';
  const char last = around.before ? text[around.before->start] : '\0';
  // A row whose closing bracket is missing is closed before the next row.
  std::vector<Mend> mends{
      {stop, 0, ","}, {stop, 0, "]"}, {stop, 0, "}"}, {stop, 0, "},"}, {stop, 0, "],"}};
  // A list or an object that was not closed is seen only at the next entry, behind a comma.
  if (around.comma) {
    mends.push_back({*around.comma, 1, "],"});
    mends.push_back({*around.comma, 1, "},"});
  }
  // A row that lost its opening bracket shows a key where a value was expected.
  if (next == ':' && last == '"') mends.push_back({around.before->start, 0, "{"});
  if (last == ',') mends.push_back({around.before->start, 1, ""});
  if (next == ']' || next == '}') mends.push_back({stop, 1, ""});
  return mends;
}

// Writes a value as the parser's own writer would, but for what it cannot hold: a number that no
// type holds keeps its text, and a key written twice is written once, with its first value.
class Writer {
 public:
  explicit Writer(std::string& out)
      : _out(out),
        _leaves(nlohmann::detail::output_adapter<char>(out), ' ',
                Foreign::error_handler_t::replace) {}

  void Write(const Json& value) {
    if (const auto* flag = value.If<bool>()) {
      _out += *flag ? "true" : "false";
    } else if (const auto* whole = value.If<std::int64_t>()) {
      char digits[24];
      _out.append(digits, std::to_chars(std::begin(digits), std::end(digits), *whole).ptr);
    } else if (const auto* number = value.If<double>()) {
      _leaves.dump(Foreign(*number), false, false, 0);
    } else if (const auto* text = value.If<std::string>()) {
      WriteText(*text);
    } else if (const auto* items = value.If<Json::Array>()) {
      _out += '[';
      for (const Json& item : *items) {
        if (&item != &items->front()) _out += ',';
        Write(item);
      }
      _out += ']';
    } else if (const auto* members = value.If<Json::Object>()) {
      WriteMembers(*members);
    } else if (const auto* unusable = value.If<Json::Unusable>();
               unusable && unusable->kind == Json::Unusable::Kind::Number) {
      _out += unusable->text;
    } else {
      _out += "null";
    }
  }

 private:
  void WriteText(const std::string& text) {
    _text.get_ref<std::string&>() = text;
    _leaves.dump(_text, false, false, 0);
  }

  void WriteMembers(const Json::Object& members) {
    // Most objects are small enough to look back along; a large one remembers its keys.
    constexpr std::size_t kMostToLookBack = 16;
    std::unordered_set<std::string_view> keys;
    const auto writtenBefore = [&](std::size_t index) {
      if (members.size() > kMostToLookBack) return !keys.insert(members[index].key).second;
      return std::any_of(
          members.begin(), members.begin() + static_cast<std::ptrdiff_t>(index),
          [&](const Json::Member& other) { return other.key == members[index].key; });
    };
    _out += '{';
    for (std::size_t index = 0; index < members.size(); ++index) {
      if (writtenBefore(index)) continue;
      if (index > 0) _out += ',';
      WriteText(members[index].key);
      _out += ':';
      Write(members[index].value);
    }
    _out += '}';
  }

  std::string& _out;
  nlohmann::detail::serializer<Foreign> _leaves;
  Foreign _text = "";
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Attempt attempt = TryParse(text);
  if (!attempt.value) throw FaultOf(text, attempt);
  return std::move(*attempt.value);
}

Json Json::ParseMending(std::string_view given, const MendReport& report) {
  constexpr int kMostMends = 8;
  Attempt attempt = TryParse(given);
  if (attempt.value) return std::move(*attempt.value);
  const JsonError firstFault = FaultOf(given, attempt);
  // Nothing after a comment left open is read, so no mend before it can help.
  if (OpenComment(given)) throw firstFault;

  std::string text(given);
  std::vector<Mend> mends;
  std::vector<std::pair<JsonError, std::string>> told;
  while (!attempt.value && std::ssize(mends) < kMostMends) {
    // The mend that lets the parser go furthest, measured in the text before it.
    std::optional<Mend> best;
    Attempt bestAttempt;
    std::ptrdiff_t bestReach = static_cast<std::ptrdiff_t>(attempt.stoppedAt);
    for (const Mend& mend : MendsAt(text, attempt.stoppedAt)) {
      Attempt trial = TryParse(mend.AppliedTo(text));
      const std::ptrdiff_t shift =
          std::ssize(mend.insert) - static_cast<std::ptrdiff_t>(mend.erase);
      const std::ptrdiff_t reach =
          trial.value ? PTRDIFF_MAX : static_cast<std::ptrdiff_t>(trial.stoppedAt) - shift;
      if (reach <= bestReach) continue;
      best = mend;
      bestAttempt = std::move(trial);
      bestReach = reach;
    }
    if (!best) break;
    const std::string place = LineAndColumn(given, AsGiven(best->at, mends));
    told.emplace_back(ParseError(given, AsGiven(attempt.stoppedAt, mends), attempt.problem),
                      best->Describe(text, place));
    text = best->AppliedTo(text);
    mends.push_back(*best);
    attempt = std::move(bestAttempt);
  }
  if (!attempt.value) throw firstFault;
  for (const auto& [error, mend] : told) report(error, mend);
  return std::move(*attempt.value);
}

std::string Json::Dump() const {
  std::string text;
  Writer(text).Write(*this);
  return text;
}

}  // namespace vlmr
